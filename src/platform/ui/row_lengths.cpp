/*
 * Estimates row positions from the rows measured so far. Measure feeds a tree of partial sums, and
 * Start adds the measured lengths before a row to the average for each unmeasured one.
 */
#include "platform/ui/row_lengths.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace mosaria {
namespace {

constexpr double kLengthWhileUnknown = 100;

}  // namespace

void RowLengths::SetCount(int count) {
    const auto known = std::exchange(lengths_, std::vector<std::optional<float>>(count));
    sums_.assign(count + 1, {});
    for (int index = 0; index < std::min(count, static_cast<int>(known.size())); ++index)
        if (known[index]) Measure(index, *known[index]);
}

void RowLengths::Measure(int index, float length) {
    const std::optional<float> before = std::exchange(lengths_.at(index), length);
    if (before == length) return;
    // Slot i sums the i & -i rows that end with row i - 1, so measuring row 4 of 8 changes slots
    // 5, 6 and 8.
    for (int i = index + 1; i <= Count(); i += i & -i) {
        sums_[i].length += double{length} - before.value_or(0);
        sums_[i].rows += before ? 0 : 1;
    }
}

RowLengths::Sum RowLengths::MeasuredBefore(int index) const {
    Sum sum;
    for (int i = index; i > 0; i -= i & -i) sum = {sum.length + sums_[i].length, sum.rows + sums_[i].rows};
    return sum;
}

float RowLengths::Start(int index) const {
    const Sum all = MeasuredBefore(Count());
    const double average = all.rows > 0 ? all.length / all.rows : kLengthWhileUnknown;
    const Sum before = MeasuredBefore(index);
    // If rows 0 and 2 measure 50 and 150, row 3 starts at 200 + 100 * (3 - 2) = 300.
    return static_cast<float>(before.length + average * (index - before.rows));
}

int RowLengths::IndexAt(float position) const {
    if (Count() == 0) return 0;
    // Row 0 is left out, so the number of later rows that start by `position` is itself the index.
    const auto laterRows = std::views::iota(1, Count());
    const auto after = std::ranges::partition_point(laterRows, [&](int index) { return Start(index) <= position; });
    return static_cast<int>(after - laterRows.begin());
}

}  // namespace mosaria

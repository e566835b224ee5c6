#pragma once

#include <optional>
#include <vector>

namespace mosaria {

/// Where each row of a long list starts, when only some rows have been measured. The others count as the average of
/// those. Queries and measurements take logarithmic time.
class RowLengths {
public:
    int Count() const { return static_cast<int>(lengths_.size()); }
    /// The rows that remain keep their measurements.
    void SetCount(int count);
    void Measure(int index, float length);

    /// For `index` = Count, the length of the whole list.
    float Start(int index) const;
    /// The row that covers `position`, clamped to the list; 0 when it is empty.
    int IndexAt(float position) const;

private:
    struct Sum {
        double length = 0;
        int rows = 0;
    };

    Sum MeasuredBefore(int index) const;

    std::vector<std::optional<float>> lengths_;
    /// A Fenwick tree over the measured rows, counted from 1.
    std::vector<Sum> sums_;
};

}  // namespace mosaria

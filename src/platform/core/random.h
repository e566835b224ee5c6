#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace mosaria {

/// A small generator (SplitMix64) whose sequence for a seed is the same everywhere and for ever: saved puzzles rely on
/// it. It is a plain value, so a copy saves its state and assigning the copy restores it.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Unit();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

    /// Swaps each element, from the last down, with one at or before it.
    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

    bool operator==(const Random&) const = default;

private:
    std::uint64_t state_;
};

/// The generator that the whole running game draws from. Main thread only.
Random& GameRandom();

}  // namespace mosaria

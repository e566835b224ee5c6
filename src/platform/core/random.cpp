/*
 * Derives floats and ranged integers from single steps of one 64-bit generator, whose state an
 * empty range leaves untouched.
 */
#include "platform/core/random.h"

#include "platform/core/run_state.h"

namespace mosaria {

std::uint64_t Random::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float Random::Unit() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result stays below 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return max <= min ? min : min + (max - min) * Unit();
}

Random& GameRandom() {
    return PerRun<Random>();
}

}  // namespace mosaria

/*
 * Turns sample buffers into finished sound: signals are added at their start times, given a room's
 * echo and folded into a loop. InRoom sums parallel feedback echoes from Echoes, blurs the sum
 * through Scattered pass after pass, scales it and adds the dry sound last. Times in seconds go
 * through SampleCount, and nothing is kept between calls.
 */
#include "mixing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mosaria {
namespace {

// No delay is a multiple of another, so the echoes never line up into a pitch.
constexpr double kEchoDelays[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0613};
constexpr double kScatterDelays[] = {0.0126, 0.0077, 0.0051};
constexpr float kWallDamping = 0.45f;
constexpr float kScatterGain = 0.6f;
constexpr double kInaudible = 0.001;

float Ease(std::size_t step, std::size_t steps) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(step) / steps));
}

Signal Echoes(const Signal& dry, double delay, double seconds) {
    const std::size_t lag = SampleCount(delay);
    // An echo goes round seconds / delay times within `seconds`, so this gain leaves a thousandth
    // by then: 0.0297 s in 2.6 s gives about 0.924.
    const auto feedback = static_cast<float>(std::pow(kInaudible, delay / seconds));
    Signal echoes(dry.size() + SampleCount(seconds));
    float damped = 0;
    for (std::size_t i = lag; i < echoes.size(); ++i) {
        // This running mean dulls each pass, so high tones die away sooner than low ones.
        damped = std::lerp(echoes[i - lag], damped, kWallDamping);
        echoes[i] = (i - lag < dry.size() ? dry[i - lag] : 0) + feedback * damped;
    }
    return echoes;
}

/// An all-pass filter: smears single echoes without colouring them.
Signal Scattered(const Signal& in, double delay) {
    const std::size_t lag = SampleCount(delay);
    Signal out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = -kScatterGain * in[i] + (i >= lag ? in[i - lag] + kScatterGain * out[i - lag] : 0);
    return out;
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Signal& signal, double gain) {
    for (float& sample : signal) sample *= static_cast<float>(gain);
}

void Mix(Signal& track, const Signal& sound, double start, double gain) {
    const std::size_t first = SampleCount(start);
    track.resize(std::max(track.size(), first + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) track[first + i] += sound[i] * static_cast<float>(gain);
}

void Fade(Signal& signal, double in, double out) {
    // Ramps are cut to the signal's length; where the two overlap, a sample is scaled by both.
    const std::size_t rise = std::min(SampleCount(in), signal.size());
    const std::size_t fall = std::min(SampleCount(out), signal.size());
    for (std::size_t i = 0; i < rise; ++i) signal[i] *= Ease(i, rise);
    for (std::size_t i = 0; i < fall; ++i) signal[signal.size() - 1 - i] *= Ease(i, fall);
}

Signal InRoom(const Signal& dry, double wet, double seconds, double size) {
    Signal room;
    for (const double delay : kEchoDelays) Mix(room, Echoes(dry, delay * size, seconds), 0);
    for (const double delay : kScatterDelays) room = Scattered(room, delay * size);
    // Only the echoes are scaled, so the dry sound added next keeps its full level.
    Amplify(room, wet / std::size(kEchoDelays));
    Mix(room, dry, 0);
    return room;
}

Signal Looped(const Signal& signal, double seconds) {
    Signal loop(SampleCount(seconds));
    // A tail longer than the loop wraps round more than once. The loop must hold at least one
    // sample, since its size is the divisor.
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
    return loop;
}

}  // namespace mosaria

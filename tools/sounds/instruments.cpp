/*
 * Computes sounds sample by sample. The pitched instruments add up sine partials in Tone, while
 * Blip runs one sliding oscillator and Rustle sends noise through a sliding filter. Each result is
 * faded in and out at its ends, which keeps them from clicking. Nothing is kept between calls, so
 * the same arguments give the same samples.
 */
#include "instruments.h"

#include <cmath>
#include <complex>
#include <initializer_list>
#include <numbers>
#include <random>

namespace mosaria {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
/// A struck sound falls by this many factors of e in its length, about 50 dB.
constexpr double kFall = 6;
constexpr double kReleaseShare = 0.2;
constexpr double kSharpAttack = 0.0015;

struct Partial {
    double ratio;  ///< Of its frequency to the note's.
    double level;
    // At 0.5 the partial has fallen by kFall factors of e halfway through the note, and by twice
    // as many at its end.
    double life;  ///< As a share of the note's length.
};

double Hertz(Pitch pitch) {
    constexpr Pitch kConcertA = 69;
    // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 Hz and 60 about 261.6
    // Hz.
    return 440 * std::exp2((pitch - kConcertA) / 12.0);
}

Signal Tone(Pitch pitch, double seconds, std::initializer_list<Partial> partials) {
    Signal tone(SampleCount(seconds));
    for (const auto& [ratio, level, life] : partials) {
        // A point that spirals inwards traces a decaying sine, at one multiplication a sample.
        const auto turn = std::polar(std::exp(-kFall / (life * tone.size())), Hertz(pitch) * ratio * kRadiansPerHertz);
        // Starts on the real axis, so the imaginary part, which is the sample, begins at 0 without
        // a jump.
        std::complex<double> point = level;
        for (float& sample : tone) {
            sample += static_cast<float>(point.imag());
            point *= turn;
        }
    }
    return tone;
}

Signal Struck(Signal signal, double attack) {
    Fade(signal, attack, kReleaseShare * signal.size() / kSampleRate);
    return signal;
}

double Slide(double from, double to, double progress) {
    // Moves by equal ratios, as the ear hears pitch: halfway from 200 to 800 is 400, not 500. Both
    // ends must be above zero.
    return from * std::pow(to / from, progress);
}

}  // namespace

Signal Bell(Pitch pitch, double seconds) {
    return Struck(Tone(pitch, seconds, {{1, 1, 1}, {2, 0.22, 0.5}, {3.01, 0.08, 0.3}, {5.4, 0.03, 0.1}}), 0.003);
}

Signal Marimba(Pitch pitch, double seconds) {
    return Struck(Tone(pitch, seconds, {{1, 1, 1}, {3.98, 0.2, 0.22}, {9.2, 0.03, 0.07}}), 0.002);
}

Signal FeltKey(Pitch pitch, double seconds) {
    // The first two partials almost coincide and beat slowly: at 440 Hz they are 0.66 Hz apart.
    // The first entry names its type because auto cannot deduce the list from bare braces.
    const auto partials = {
        Partial{1, 0.7, 1.2}, {1.0015, 0.3, 1.2}, {2.001, 0.3, 0.7}, {3.004, 0.09, 0.4}, {4.008, 0.04, 0.25}};
    return Struck(Tone(pitch, seconds, partials), 0.012);
}

Signal Pad(Pitch pitch, double seconds) {
    // So long a life leaves a partial at about 0.94 of its level at the end, so the swell and ebb
    // come from the fade alone.
    constexpr double kHeld = 100;
    Signal pad = Tone(pitch, seconds, {{1, 1, kHeld}, {1.003, 0.35, kHeld}, {1.998, 0.2, kHeld}, {3, 0.05, kHeld}});
    Fade(pad, 0.4 * seconds, 0.5 * seconds);
    return pad;
}

Signal Blip(double fromHertz, double toHertz, double seconds) {
    Signal blip(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < blip.size(); ++i) {
        const double progress = static_cast<double>(i) / blip.size();
        blip[i] = static_cast<float>(std::sin(phase) * std::exp(-kFall * progress));
        // Adding up the phase keeps the wave unbroken while the frequency changes. The square root
        // hurries the slide at the start: after a quarter of the time, half of it is done.
        phase += Slide(fromHertz, toHertz, std::sqrt(progress)) * kRadiansPerHertz;
    }
    return Struck(std::move(blip), kSharpAttack);
}

Signal Rustle(double fromHertz, double toHertz, double seconds) {
    constexpr double kBandWidth = 0.5;
    std::minstd_rand noise;  // Its default seed makes every build sound the same.
    Signal rustle(SampleCount(seconds));
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < rustle.size(); ++i) {
        const double progress = static_cast<double>(i) / rustle.size();
        const double tuning = Slide(fromHertz, toHertz, progress) * kRadiansPerHertz;
        const double white = 2.0 * noise() / std::minstd_rand::max() - 1;
        // A band-pass filter made of two running sums, its centre set by the tuning. The low sum
        // is updated first because the band uses its new value. The tuning must stay small, so the
        // frequencies must lie far below the sample rate, or the sums grow without limit.
        low += tuning * band;
        band += tuning * (white - low - kBandWidth * band);
        rustle[i] = static_cast<float>(band * std::exp(-kFall * progress));
    }
    // The noise's peak varies with tuning and length, so it is brought to 1 before the fades.
    Amplify(rustle, 1 / Peak(rustle));
    return Struck(std::move(rustle), kSharpAttack);
}

}  // namespace mosaria

/*
 * Renders a score written as tables into two channels that loop. PlayBar lays each bar's pads,
 * broken chord and melody into a shared Stereo track at absolute times, so notes may ring on into
 * later bars. Only when the dry track is complete does LoopInHall add the room and fold the
 * overhang back to the start; MakeMusic then sets the level, as echo and folding both change the
 * peak.
 */
#include "music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "instruments.h"

namespace mosaria {
namespace {

// At 64 beats a minute a beat lasts 0.9375 s and a bar 3.75 s, so the 16 bars of the score make
// exactly 60 s.
constexpr double kBeat = 60.0 / 64;
constexpr double kBar = 4 * kBeat;
constexpr double kPeak = 0.18;

/// A bass note and four above it, from low to high.
using Chord = std::array<Pitch, 5>;
constexpr Chord kC = {48, 55, 60, 64, 67};
constexpr Chord kDMinor = {50, 57, 60, 65, 69};
constexpr Chord kEMinor = {52, 55, 59, 62, 67};
constexpr Chord kF = {41, 53, 57, 60, 64};
constexpr Chord kG = {43, 55, 60, 62, 67};
constexpr Chord kAMinor = {45, 52, 57, 60, 67};

struct Note {
    double beat;
    Pitch pitch;  ///< 0 where the bar has fewer notes.
};

struct Bar {
    Chord chord;
    std::array<Note, 3> melody;
};

constexpr Bar kScore[] = {
    {kC, {{{0, 76}, {2, 79}}}},
    {kAMinor, {{{0, 81}, {1.5, 79}, {2, 76}}}},
    {kF, {{{0, 72}, {2, 74}, {3, 76}}}},
    {kG, {{{0, 74}}}},
    {kC, {{{0, 76}, {2, 79}, {3, 81}}}},
    {kAMinor, {{{0, 84}, {2, 81}, {3, 79}}}},
    {kF, {{{0, 81}, {2, 76}}}},
    {kG, {{{0, 79}}}},
    {kF, {{{1, 81}, {2, 84}, {3, 81}}}},
    {kEMinor, {{{0, 79}, {2.5, 76}}}},
    {kDMinor, {{{1, 74}, {2, 76}, {3, 81}}}},
    {kAMinor, {{{0, 76}}}},
    {kF, {{{0, 72}, {1.5, 76}, {2, 81}}}},
    {kC, {{{0, 79}, {2, 76}}}},
    {kDMinor, {{{0, 74}, {2, 69}, {3, 72}}}},
    {kG, {{{0, 74}}}},
};

/// The broken chord under the melody: when, which note of the chord, and how hard.
constexpr struct {
    double beat;
    std::size_t voice;
    double gain;
} kAccompaniment[] = {{0, 0, 0.5}, {0.5, 1, 0.28}, {1, 2, 0.3}, {1.5, 3, 0.26}, {2.5, 4, 0.24}, {3, 3, 0.2}};

struct Stereo {
    Signal left;
    Signal right;

    /// `pan` runs from 0, all left, to 1, all right.
    void Play(const Signal& sound, double start, double gain, double pan) {
        // A quarter turn keeps the summed power constant wherever the sound sits: in the middle,
        // each side gets about 0.707 of the gain.
        const double angle = pan * std::numbers::pi / 2;
        Mix(left, sound, start, gain * std::cos(angle));
        Mix(right, sound, start, gain * std::sin(angle));
    }
};

void PlayBar(Stereo& track, const Bar& bar, double start) {
    // Voices 1 to 3 sit at pans 0.25, 0.5 and 0.75. Their length of 1.4 bars makes them overlap
    // the next chord.
    for (std::size_t voice = 1; voice < 4; ++voice)
        track.Play(Pad(bar.chord[voice], 1.4 * kBar), start, 0.055, 0.25 * voice);
    for (const auto& [beat, voice, gain] : kAccompaniment)
        track.Play(FeltKey(bar.chord[voice], kBar), start + beat * kBeat, gain, 0.35 + 0.07 * voice);
    for (const auto& [beat, pitch] : bar.melody) {
        if (pitch == 0) continue;
        track.Play(FeltKey(pitch, kBar), start + beat * kBeat, 0.36, 0.55);
        track.Play(Bell(pitch, kBar), start + beat * kBeat, 0.07, 0.45);
    }
}

Signal LoopInHall(const Signal& dry, double hallSize) {
    return Looped(InRoom(dry, 0.7, 2.6, hallSize), std::size(kScore) * kBar);
}

}  // namespace

std::vector<Signal> MakeMusic() {
    Stereo track;
    for (std::size_t bar = 0; bar < std::size(kScore); ++bar) PlayBar(track, kScore[bar], bar * kBar);

    std::vector channels = {LoopInHall(track.left, 1.3), LoopInHall(track.right, 1.41)};
    // One gain, taken from the louder channel, serves both, which keeps the balance between left
    // and right.
    const double gain = kPeak / std::max(Peak(channels[0]), Peak(channels[1]));
    for (Signal& channel : channels) Amplify(channel, gain);
    return channels;
}

}  // namespace mosaria

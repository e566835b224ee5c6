#pragma once

#include <cstddef>
#include <vector>

namespace mosaria {

constexpr int kSampleRate = 44100;

/// One channel of sound at `kSampleRate`; full scale is -1 to 1.
using Signal = std::vector<float>;

std::size_t SampleCount(double seconds);
float Peak(const Signal& signal);
void Amplify(Signal& signal, double gain);

/// Adds `sound` to `track` from `start` seconds on, lengthening the track when needed.
void Mix(Signal& track, const Signal& sound, double start, double gain = 1);

/// Eases the first `in` and the last `out` seconds from and to silence, so that neither end clicks.
void Fade(Signal& signal, double in, double out);

/// `dry` with the echo of a soft room, of strength `wet`, that dies away in `seconds`. Rooms of slightly different
/// `size` echo differently, which gives two channels their width.
Signal InRoom(const Signal& dry, double wet, double seconds, double size = 1);

/// Folds what rings on after `seconds` back onto the beginning, so that the result repeats without a seam.
Signal Looped(const Signal& signal, double seconds);

}  // namespace mosaria

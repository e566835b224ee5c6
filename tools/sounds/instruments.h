#pragma once

#include "mixing.h"

namespace mosaria {

/// A pitch in semitones, numbered as in MIDI: 60 is middle C.
using Pitch = int;

/// A small glassy bell that rings for `seconds`.
Signal Bell(Pitch pitch, double seconds);

/// A wooden bar under a soft mallet.
Signal Marimba(Pitch pitch, double seconds);

/// A mellow keyboard, like a piano with felt on its hammers.
Signal FeltKey(Pitch pitch, double seconds);

/// A warm tone that swells and ebbs over `seconds`.
Signal Pad(Pitch pitch, double seconds);

/// A pure tone that dies away while it slides from one frequency to another: a drop, a pop or a thud.
Signal Blip(double fromHertz, double toHertz, double seconds);

/// Noise in a band that slides between two frequencies and dies away: a tick when short, a rustle when long.
Signal Rustle(double fromHertz, double toHertz, double seconds);

}  // namespace mosaria

#include "effects.h"

#include <initializer_list>

#include "instruments.h"

// Every pitch is from the pentatonic scale on C, so that a sound fits the music whenever it falls.

namespace mosaria {
namespace {

struct Layer {
    Signal sound;
    double gain = 1;
    double start = 0;
};

Signal Together(std::initializer_list<Layer> layers) {
    Signal all;
    for (const auto& [sound, gain, start] : layers) Mix(all, sound, start, gain);
    return all;
}

/// The pitches one after another, `step` seconds apart.
Signal Run(Signal (*instrument)(Pitch, double), std::initializer_list<Pitch> pitches, double step, double ring) {
    Signal run;
    double start = 0;
    for (const Pitch pitch : pitches) {
        Mix(run, instrument(pitch, ring), start);
        start += step;
    }
    return run;
}

Signal Airy(const Signal& dry) {
    return InRoom(dry, 0.45, 0.8);
}

Signal Click() {
    return Together({{Blip(620, 880, 0.07)}, {Rustle(2600, 2200, 0.012), 0.15}});
}

Signal MenuBack() {
    return Together({{Blip(660, 560, 0.07), 0.8}, {Blip(480, 380, 0.11), 1, 0.055}});
}

Signal WheelTick() {
    return Together({{Blip(1500, 1250, 0.035)}, {Rustle(3200, 2800, 0.014), 0.5}});
}

Signal Rotate() {
    Signal swish = Rustle(700, 2600, 0.3);
    Fade(swish, 0.08, 0);
    return Together({{swish}, {Blip(900, 1050, 0.05), 0.15, 0.11}});
}

/// Cardboard pressed home on a table: a tick as the knob catches, then a thud.
Signal PieceInCell() {
    return Together({{Rustle(2200, 1600, 0.02), 0.3},
                     {Blip(340, 170, 0.13), 1, 0.022},
                     {Rustle(1300, 800, 0.05), 0.5, 0.022},
                     {Marimba(72, 0.22), 0.35, 0.022}});
}

/// Lighter than a piece in its cell: loose pieces do not reach the table.
Signal PiecesLinked() {
    return Together({{Rustle(2600, 1900, 0.025), 0.45}, {Run(Marimba, {76, 81}, 0.05, 0.18)}});
}

Signal PiecesConnected() {
    return Together({{Rustle(1900, 1300, 0.035), 0.6}, {Blip(460, 300, 0.08), 0.7}, {Marimba(79, 0.2), 0.7, 0.012}});
}

Signal Hint() {
    return Airy(Together({{Run(Bell, {81, 84, 88, 93}, 0.045, 0.4)}, {Pad(81, 0.3), 0.2}}));
}

Signal Good() {
    return Airy(Run(Marimba, {72, 79}, 0.11, 0.5));
}

Signal Great() {
    return Airy(Together({{Run(Marimba, {72, 76, 79}, 0.09, 0.5)}, {Bell(84, 0.7), 0.8, 0.27}}));
}

Signal Excellent() {
    return Airy(
        Together({{Run(Marimba, {72, 76, 79, 84}, 0.08, 0.5)}, {Run(Bell, {88, 91, 96}, 0.07, 0.8), 0.6, 0.32}}));
}

Signal Complete() {
    constexpr double kArrival = 0.52;
    return Airy(Together({{Run(Marimba, {67, 72, 76, 79}, kArrival / 4, 0.6)},
                          {Run(FeltKey, {48, 60, 67, 76}, 0.015, 2), 0.5, kArrival},
                          {Bell(84, 1.8), 1, kArrival},
                          {Run(Bell, {88, 91, 93, 96}, 0.11, 1.1), 0.3, kArrival + 0.25}}));
}

Signal DiamondShower() {
    return Airy(Run(Bell, {88, 93, 91, 96, 93, 98, 96, 100}, 0.06, 0.3));
}

/// Sets the peak, and cuts off the tail that nobody could hear: the game holds back repeats by a clip's length.
Signal Finished(Signal signal, double peak) {
    constexpr float kSilence = 0.002f;
    constexpr double kRelease = 0.008;
    Amplify(signal, peak / Peak(signal));
    while (signal.back() < kSilence && signal.back() > -kSilence) signal.pop_back();
    Fade(signal, 0, kRelease);
    return signal;
}

}  // namespace

std::vector<SoundEffect> MakeSoundEffects() {
    // The game plays the praise and the "puzzle-piece" sounds at reduced volume, hence their higher peaks.
    return {{"click", Finished(Click(), 0.25)},
            {"menu-back", Finished(MenuBack(), 0.25)},
            {"wheel", Finished(WheelTick(), 0.2)},
            {"hint", Finished(Hint(), 0.3)},
            {"link", Finished(PiecesLinked(), 0.36)},
            {"aside", Finished(PieceInCell(), 0.48)},
            {"puzzle-piece-rotate", Finished(Rotate(), 0.6)},
            {"puzzle-piece-connected", Finished(PiecesConnected(), 0.7)},
            {"good", Finished(Good(), 0.55)},
            {"great", Finished(Great(), 0.6)},
            {"excellent", Finished(Excellent(), 0.65)},
            {"complete", Finished(Complete(), 0.5)},
            {"star_get", Finished(DiamondShower(), 0.24)}};
}

}  // namespace mosaria

/*
 * Builds the loading popup: a titled card with three hopping pieces above a progress bar. The two
 * move independently, as a repeating ValueTween drives the pieces and the popup itself sets the
 * bar.
 */
#include <cmath>
#include <numbers>

#include "game_screen/journey/load_journey_game_popup.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/tween/value_tweens.h"

namespace mosaria {
namespace {

constexpr float kCardWidth = 860;
constexpr float kPieceSize = 128;
constexpr float kPieceSpacing = 168;
constexpr float kHopHeight = 56;
constexpr float kHopTurn = 14;
constexpr float kWaveSeconds = 1.1f;
/// Shares of a wave: how long one hop takes, and how far each piece is behind the one before.
constexpr float kHopLength = 0.5f;
// The last piece starts at 0.36 of the wave and lands at 0.86, so all three are down before the
// wave repeats.
constexpr float kHopLag = 0.18f;

/// Three pieces that hop one after another.
TweenBase& AddHoppingPieces(Node& parent) {
    // The row is taller than a piece by the height of the hop, which leaves room for the movement.
    Node& row = AddNode(parent, "Pieces", Sized({0, kPieceSize + kHopHeight + metrics::kGap}));
    auto& wave = row.Add<ValueTween>();
    wave.playbackTime = kWaveSeconds;
    wave.repeat = RepeatType::ZERO_TO_ONE;

    float place = 0;
    for (const Color color : {palette::kAccent, palette::kStar, palette::kDiamond}) {
        Node& piece = AddIcon(row, "Piece", "puzzle_filled", color, Sized(Vec2(kPieceSize))).GetNode();
        wave.onProgress.Subscribe(piece, [&piece, place](float time) {
            // Clamping keeps a piece on the ground before and after its own hop. At time 0.43 the
            // middle piece is at (0.43 - 0.18) / 0.5 = 0.5, the top of its hop, with a lift of 1.
            const float lift = std::sin(std::numbers::pi_v<float> * Clamp01((time - place * kHopLag) / kHopLength));
            // The first piece sits at -168, the second at 0 and the third at 168. Subtracting 0.5
            // centres the hop, so the height runs from -28 to 28.
            piece.SetAnchoredPosition({(place - 1) * kPieceSpacing, (lift - 0.5f) * kHopHeight});
            piece.SetRotation(-lift * kHopTurn);
        });
        ++place;
    }
    return wave;
}

}  // namespace

void BuildLoadJourneyGamePopup(Node& root) {
    auto& popup = root.Add<LoadJourneyGamePopup>();
    const PopupFrame frame = MakePopup(popup, {.width = kCardWidth, .closeButton = true});
    popup.levelText = &frame.title;
    popup.tweenBase = &AddHoppingPieces(frame.body);
    popup.sliderProgress = &AddProgressBar(frame.body, "Progress", Sized({0, 28}));
}

}  // namespace mosaria

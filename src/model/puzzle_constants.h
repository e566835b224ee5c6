#pragma once

#include <array>
#include <optional>

#include "platform/core/maths.h"
#include "platform/core/run_state.h"

/// The numbers that the puzzle engine runs on. (The class PuzzleSettings is the preset of one piece count.)
namespace mosaria::Settings::PuzzleSettings {

/// Samples taken of each edge of an outline.
inline constexpr int PointsPerEdge = 64;
/// The margin around each cell in the mask atlas, in cells. No knob may reach beyond it.
inline constexpr float PuzzlePiecePaddingSize = 0.25f;
inline constexpr Vec2i MaxMaskTextureSize{8192, 8192};
/// The blur of a mask, as a share of a cell with its margins.
inline constexpr float BlurMaskSize = 0.003f;

/// Atlas pixels for a cell with its margins: fewer for more pieces, which keeps the atlas small.
constexpr int PuzzlePiecePixelResolution(int pieceCount) {
    return pieceCount >= 225 ? 336 : pieceCount >= 144 ? 400 : pieceCount >= 100 ? 480 : 672;
}

/// The width of a cell in the board's own units.
inline constexpr float PuzzlePieceBoardSize = 150;

/// Two loose pieces join when they are this many piece widths apart...
inline constexpr float PieceSnapPieceMinDistance = 0.8f;
inline constexpr float PieceSnapPieceMaxDistance = 1.35f;
/// ...and out of line by at most this share of their distance along it.
inline constexpr float PieceSnapMaxDirectionDeviation = 0.3f;

/// A touch on a piece is a tap when it ends within these seconds and pixels.
inline constexpr float PuzzlePieceClickTimeThreshold = 0.2f;
inline constexpr float PuzzlePieceClickDistanceThreshold = 10;

/// Diamonds for a completed puzzle, by the index of its piece count.
inline constexpr std::array DiamandRewardList{5, 10, 15, 25, 40, 75};
/// The piece counts from which a hint places one piece more.
inline constexpr std::array SnapPieceCountCondition{1, 2, 60, 100, 130, 165, 200};

/// The world rectangle of the game canvas, once its controller has written it here.
inline std::optional<Rect>& PuzzlePanelRect() {
    struct Slot {
        std::optional<Rect> rect;
    };
    return PerRun<Slot>().rect;
}

}  // namespace mosaria::Settings::PuzzleSettings

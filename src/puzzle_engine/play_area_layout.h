#pragma once

#include "ui_framework/style/placement.h"
#include "ui_framework/style/theme.h"

namespace mosaria {

class Group;
class Image;
class Puzzle;
class PuzzleImage;
class PuzzleImageDisplayer;
class PuzzleImageToggle;
class PuzzlePanel;
class PuzzlePiecesPanel;
class RawImage;

/// Everything that a puzzle is played on. From back to front: the board, the tray, `controls`, the enlarged reference
/// picture, and whatever a finger carries.
struct PlayArea {
    Node& root;
    Puzzle& puzzle;
    PuzzlePanel& puzzlePanel;
    /// Marks where the picture goes; a theme may tint it.
    Image& boardShade;
    PuzzlePiecesPanel& puzzlePiecesPanel;
    /// From the tray's top edge to the bottom of the screen; a theme may dress it.
    Image& traySurface;
    /// Fades the whole tray.
    Group& trayGroup;
    /// Empty and full-screen, for the screen's own bars and buttons. A zoomed board passes beneath them.
    Node& controls;
    /// Starts hidden, as the only child of `displayContent`.
    PuzzleImageDisplayer& pictureDisplayer;
    Node& displayContent;
    /// What the displayer shows: give it the puzzle's picture.
    RawImage& displayerImage;
};

/// Builds it over the whole of `screen`, which covers its canvas and draws its own background. The board is fitted
/// between the tray and `topInset` units below the safe area's top. A scene has room for only one play area.
PlayArea AddPlayArea(Node& screen, float topInset = metrics::kTopBarHeight);

/// The template of a piece.
void BuildPuzzlePiece(Node& piece);

/// A small reference picture that fades in and out, and a round button for it; the screen connects the two.
PuzzleImage& AddPuzzleImage(Node& parent, const Placement& placement);
PuzzleImageToggle& AddPuzzleImageToggle(Node& parent, const Placement& placement);

}  // namespace mosaria

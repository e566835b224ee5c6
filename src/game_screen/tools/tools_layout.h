#pragma once

namespace mosaria {

class Button;
class GamePanel;
class Image;
class Node;
class PuzzleThemeChangePanel;
class PuzzleToolBar;
struct PlayArea;

// For the game screen's layout, while its template is being built.

/// The theme panel, closed, under the top bar of `safeArea`. It dresses the play area, and `background`; the caller
/// gives it the top bar's background and the back button.
PuzzleThemeChangePanel& AddThemePanel(Node& safeArea, GamePanel& panel, const PlayArea& area, Image& background);

/// Makes an icon button follow the theme.
void DressBackButton(PuzzleThemeChangePanel& themes, Button& back);
void DressToolButton(PuzzleThemeChangePanel& themes, Button& button, const char* icon);

/// The tools at the right of `topBar`, and their tips in `tipsLayer`, whose top edge is the bar's.
PuzzleToolBar& AddToolBar(Node& topBar, Node& tipsLayer, const PlayArea& area, PuzzleThemeChangePanel& themes);

}  // namespace mosaria

#pragma once

namespace mosaria {

class Node;

/// Adds the game's tabs and their bar to the main menu's canvas.
void BuildMainMenuContents(Node& screens);

}  // namespace mosaria

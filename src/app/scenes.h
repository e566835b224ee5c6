#pragma once

namespace mosaria {

/// Registers the splash scene and the main scene, and asks for the splash.
void OpenFirstScene();

/// In place of those two: the plain menus over the built-in puzzles, which need no server.
void OpenStockScene();

}  // namespace mosaria

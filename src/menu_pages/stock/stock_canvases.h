#pragma once

namespace mosaria {

class Node;

/// Adds the stock front end to `scene`: its menu, showing, and the canvas on which its puzzles are played. They need
/// the data handler.
void BuildStockCanvases(Node& scene);

}  // namespace mosaria

#pragma once

#include "platform/core/routine.h"
#include "platform/scene/node.h"

namespace mosaria {

/// Draws a small puzzle once, unseen, in every way that the first puzzle is drawn at first: its mask atlas, and into
/// the window a plain background and a piece, loose, placed and in the selection view, cut from a picture whose sides
/// are powers of two and from one whose sides are not. The software rasteriser prepares its code for each way on first
/// use, which would otherwise hold up the start of the first puzzle by a few tenths of a second.
///
/// The work is spread over some ten frames. Its nodes lie below `parent`, which must be shown, and go again before a
/// frame shows them; what it made is released when it ends.
Routine RehearsePuzzleDrawing(Node& parent);

}  // namespace mosaria

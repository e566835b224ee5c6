#pragma once

namespace mosaria {

class Puzzle;

// Both throw BrokenRule.

/// Holds after every frame: each piece is in exactly one of tray, hand, table and cell, and its cluster is with it.
void AuditPieces(const Puzzle& puzzle);
/// Holds once no finger is down and nothing glides: no piece is left in the air, out of its cell or out of reach.
void AuditPiecesAtRest(const Puzzle& puzzle);

}  // namespace mosaria

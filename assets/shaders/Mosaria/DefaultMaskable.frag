// Clipping is done around every shader, so the maskable piece needs nothing of its own.
#include "Mosaria/loose_piece.glsl"

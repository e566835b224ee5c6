#include "Mosaria/loose_piece.glsl"

#include "Mosaria/piece.glsl"

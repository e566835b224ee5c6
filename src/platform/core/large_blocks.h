#pragma once

// With a software rasteriser, textures of tens of megabytes come from the process's own allocator.

namespace mosaria {

/// Left to itself, the allocator learns to keep ever larger blocks after they are freed, and the process would grow by
/// tens of megabytes with the first few puzzles.
void ReturnLargeBlocksWhenFreed();

}  // namespace mosaria

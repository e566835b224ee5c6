#pragma once

#include <cstddef>
#include <memory>

// With a software rasteriser, textures of tens of megabytes come from the process's own allocator.

namespace mosaria {

/// Left to itself, the allocator learns to keep ever larger blocks after they are freed, and the process would grow by
/// tens of megabytes with the first few puzzles.
void ReturnLargeBlocksWhenFreed();

/// Gives the system back, on a worker, the free pages that lie between blocks in use. Blocks of a thumbnail's size
/// that come and go, as cached pictures are evicted and loaded again, would otherwise make the process ever larger.
void ReturnFreePagesSoon();

/// Moves the cost of a new texture's memory, which is all in the first touch of its pages, off the main thread. That
/// thread makes the reserve, a worker touches it, and releasing it just before the upload hands the pages on.
class WarmReserve {
public:
    explicit WarmReserve(std::size_t textureBytes);

    void Touch();
    void Release() { block_.reset(); }

private:
    std::size_t size_;
    std::unique_ptr<std::byte[]> block_;
};

}  // namespace mosaria

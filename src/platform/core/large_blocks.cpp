#include "platform/core/large_blocks.h"

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <malloc.h>
#include <sys/mman.h>

#include "platform/core/jobs.h"

namespace mosaria {
namespace {

constexpr std::size_t kMebibyte = 1 << 20;
/// Above a thumbnail's size: scrolling makes dozens a second, and fresh pages for each cost more than decoding it.
constexpr std::size_t kLargeBlock = 2 * kMebibyte;
/// The rasteriser aligns what it takes.
constexpr std::size_t kAlignmentSlack = 4096;

/// The allocator is the process's, not a run's. One return at a time is enough.
std::atomic<bool> isReturningPages = false;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 8 * kMebibyte);
}

void ReturnFreePagesSoon() {
    if (isReturningPages.exchange(true)) return;
    PostToWorker([] {
        malloc_trim(0);
        isReturningPages = false;
    });
}

WarmReserve::WarmReserve(std::size_t textureBytes) : size_(textureBytes + kAlignmentSlack) {
    // A large block goes back to the system when it is released, so there would be nothing to hand on.
    if (size_ < kLargeBlock) block_ = std::make_unique_for_overwrite<std::byte[]>(size_);
}

void WarmReserve::Touch() {
    if (block_) std::memset(block_.get(), 0, size_);
}

}  // namespace mosaria

// The sanitizers bring an allocator of their own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

/// Stands in for the C library's, only to ask for huge pages. The rasteriser takes each texture from here and clears it
/// before we could give that advice, and faulting a mask atlas in 4 KiB at a time is half of a large puzzle's start.
/// The library's own switch for this can be set only from outside the process.
// NOLINTNEXTLINE(readability-identifier-naming, readability-inconsistent-declaration-parameter-name)
extern "C" int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
    constexpr std::size_t kHugePage = 2 * mosaria::kMebibyte;
    if (!std::has_single_bit(alignment) || alignment < sizeof(void*)) return EINVAL;
    void* block = memalign(alignment, size);
    if (!block) return ENOMEM;
    *result = block;
    if (std::align(kHugePage, kHugePage, block, size)) madvise(block, size - size % kHugePage, MADV_HUGEPAGE);
    return 0;
}

#endif

#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace mosaria {

class Workers;

/// Keeps the picture cache on disk within a limit by deleting the pictures that were written longest ago. Each trim
/// also clears away the files that a killed run left half-written there.
class PersistentImageCacheLimiter {
public:
    PersistentImageCacheLimiter();
    /// On the main thread. What it returns may then be used on any.
    static PersistentImageCacheLimiter& Instance();

    /// Trims on a worker, unless such a trim is under way.
    void EnsureWithinLimitAsync();
    /// Trims now, after waiting for a trim that is under way. Off the main thread it trims on a worker instead.
    void EnsureWithinLimit();

    std::int64_t CacheLimitBytes() const;
    /// With 0 or less, nothing is trimmed.
    void SetCacheLimitBytes(std::int64_t bytes);
    /// Such as "1.50 MB".
    static std::string FormatBytes(std::int64_t bytes);

private:
    struct Cache;

    /// Shared with the worker, which may outlive the limiter.
    std::shared_ptr<Cache> cache_;
    Workers& workers_;
};

}  // namespace mosaria

/*
 * Trims the picture cache folder to a byte limit, oldest written files first. A trim walks the
 * folder once, deletes half-written files from earlier runs, then deletes pictures until the total
 * fits, and last removes folders left empty. The direct and the worker call both end in
 * Cache::Trim, whose mutex keeps two trims from running together. The state lives in a shared
 * Cache, so a posted trim can finish without the limiter.
 */
#include "services/media/persistent_image_cache_limiter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>

#include "platform/core/jobs.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/files.h"
#include "services/media/http_file_downloader.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMebibyte = 1 << 20;
constexpr std::int64_t kDefaultLimit = 300 * kMebibyte;
constexpr std::array<std::string_view, 7> kTargetExtensions{".png", ".jpg", ".jpeg", ".webp", ".bmp", ".tga", ".gif"};

/// Files are written here on workers, and WriteFile's half-written ones have the same names from run to run. Opening
/// one to write marks it as modified now, so what was last written before this process started is not being written.
/// The system stamps files from a coarser clock, which may lag a little.
const fs::file_time_type processStart = fs::file_time_type::clock::now() - std::chrono::seconds(1);

struct CachedPicture {
    fs::path file;
    std::int64_t bytes = 0;
    fs::file_time_type written;
};

void Warn(std::string_view what, const fs::path& path, std::error_code error) {
    LogWarning("PersistentImageCacheLimiter {}: {}, 错误: {}", what, path.string(), error.message());
}

// Compares in lower case, so ".JPG" counts too. Files with other extensions are neither counted
// nor deleted by the limit.
bool IsPicture(const fs::path& file) {
    std::string extension = file.extension();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::ranges::count(kTargetExtensions, extension) > 0;
}

// Both the name and the age must fit: an unfinished file written since the start may still be in
// use by a worker. If its time cannot be read, it is left alone.
bool IsLeftOverWrite(const fs::directory_entry& entry) {
    if (!IsUnfinished(entry.path().filename().string())) return false;
    std::error_code error;
    const fs::file_time_type written = entry.last_write_time(error);
    return !error && written < processStart;
}

/// What the cache folder holds: its pictures, and what a killed run left half-written.
struct CacheContents {
    std::vector<CachedPicture> pictures;
    std::vector<fs::path> leftOvers;
};

CacheContents ReadCache(const fs::path& root) {
    CacheContents contents;
    for (const auto& entry : fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied)) {
        if (IsLeftOverWrite(entry)) contents.leftOvers.push_back(entry.path());
        if (!IsPicture(entry.path())) continue;
        // A file may vanish between being listed and being measured; that skips this one file.
        // Errors of the walk itself pass on to Trim and end it.
        try {
            if (entry.is_regular_file())
                contents.pictures.push_back(
                    {entry.path(), static_cast<std::int64_t>(entry.file_size()), entry.last_write_time()});
        } catch (const fs::filesystem_error& failure) {
            Warn("跳过文件失败", entry.path(), failure.code());
        }
    }
    return contents;
}

// A file that is already gone counts as removed, since fs::remove reports no error for it.
bool RemoveCachedFile(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) Warn("删除失败", file, error);
    return !error;
}

void RemoveEmptyFoldersBelow(const fs::path& folder) {
    try {
        for (const auto& entry : fs::directory_iterator(folder)) {
            // Links are tested first, because is_directory follows them and the cleaning would
            // leave the cache folder.
            if (entry.is_symlink() || !entry.is_directory()) continue;
            // Inner folders go first, so a folder that held only empty ones is empty itself by the
            // time it is tested.
            RemoveEmptyFoldersBelow(entry.path());
            std::error_code error;
            if (fs::is_empty(entry.path(), error)) fs::remove(entry.path(), error);
            if (error) Warn("清理空目录失败", entry.path(), error);
        }
    } catch (const fs::filesystem_error& failure) {
        Warn("遍历目录失败", folder, failure.code());
    }
}

void TrimFolder(const fs::path& root, std::int64_t limit) {
    if (!fs::is_directory(root)) return;
    auto [pictures, leftOvers] = ReadCache(root);
    for (const fs::path& file : leftOvers) RemoveCachedFile(file);
    // A limit of 0 switches off only the trimming; the half-written files have been removed by
    // now.
    if (limit < 1) return;
    std::int64_t total = 0;
    for (const CachedPicture& picture : pictures) total += picture.bytes;
    if (total <= limit) return;

    // With a limit of 300 and pictures of 120, 110 and 100 from oldest to newest, the total of 330
    // falls to 210 after the first deletion and the loop stops.
    std::ranges::sort(pictures, {}, &CachedPicture::written);
    for (const CachedPicture& picture : pictures) {
        if (total <= limit) break;
        // A picture that cannot be deleted still counts, so newer ones go in its place.
        if (RemoveCachedFile(picture.file)) total -= picture.bytes;
    }
    RemoveEmptyFoldersBelow(root);
}

}  // namespace

struct PersistentImageCacheLimiter::Cache {
    void Trim() {
        // Held for the whole trim, so each trim measures the folder after the one before it has
        // finished.
        const std::scoped_lock lock(trimming);
        try {
            TrimFolder(root, limitBytes);
        } catch (const std::exception& failure) {
            LogError("PersistentImageCacheLimiter 执行出错: {}", failure.what());
        }
    }

    const fs::path root = PictureCacheFolder();
    // Atomic because it may be set while a worker trims. A trim reads it once, so a change takes
    // effect with the next one.
    std::atomic<std::int64_t> limitBytes = kDefaultLimit;
    std::atomic<bool> asyncRunning = false;
    std::mutex trimming;
};

PersistentImageCacheLimiter::PersistentImageCacheLimiter()
    : cache_(std::make_shared<Cache>()), workers_(PerRun<Workers>()) {}

PersistentImageCacheLimiter& PersistentImageCacheLimiter::Instance() {
    return PerRun<PersistentImageCacheLimiter>();
}

void PersistentImageCacheLimiter::EnsureWithinLimitAsync() {
    // Tests and sets in one step, so of several threads only one posts. A call during a running
    // worker trim is dropped, not queued.
    if (cache_->asyncRunning.exchange(true)) return;
    // The lambda holds the cache and not `this`, which may be gone when it runs.
    workers_.Post([cache = cache_] {
        cache->Trim();
        cache->asyncRunning = false;
    });
}

void PersistentImageCacheLimiter::EnsureWithinLimit() {
    // On the main thread the walk and the deletions block until they are done.
    if (IsMainThread()) return cache_->Trim();
    LogWarning("PersistentImageCacheLimiter.EnsureWithinLimit 应在主线程调用，已自动切换到异步执行。");
    EnsureWithinLimitAsync();
}

std::int64_t PersistentImageCacheLimiter::CacheLimitBytes() const {
    return cache_->limitBytes;
}

void PersistentImageCacheLimiter::SetCacheLimitBytes(std::int64_t bytes) {
    cache_->limitBytes = std::max<std::int64_t>(bytes, 0);
}

std::string PersistentImageCacheLimiter::FormatBytes(std::int64_t bytes) {
    // 1572864 bytes divided by 1048576 give "1.50 MB".
    return fmt::format("{:.2f} MB", static_cast<double>(bytes) / kMebibyte);
}

}  // namespace mosaria

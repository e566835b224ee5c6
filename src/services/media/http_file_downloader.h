#pragma once

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/core/task.h"
#include "platform/io/bitmap.h"

namespace mosaria {

/// The folder in which downloaded pictures lie, flat.
std::filesystem::path PictureCacheFolder();

struct DownloadResult {
    bool ok = false;
    std::string message;
    /// The file; empty when there is no picture.
    std::string bytes;
    /// The same decoded, which proved it a picture: ready for PrepareTexture.
    Bitmap picture;
};

/// Gets one picture, from the disk cache or else from the network into the cache. Reading, decoding and writing
/// happen on workers. Only what decodes is kept, and a cached file that does not is dropped and fetched again.
class HttpFileDownloader {
public:
    /// Takes the share received, from 0 to 1.
    using ProgressReportDelegate = std::function<void(float)>;

    /// The cache file is called `fileName`, or else after the address.
    explicit HttpFileDownloader(std::string url, std::string_view fileName = {},
                                ProgressReportDelegate progressCallback = {});

    /// A picture that was fetched and could not be stored is given along with the failure. The downloader must
    /// outlive the task.
    Task<DownloadResult> DownloadAsync(std::stop_token cancellation = {}) const;

    bool CheckLocalFileExists() const;
    std::string FileName() const { return filePath_.filename(); }
    std::string FileNameWithoutExtension() const { return filePath_.stem(); }
    /// The last segment of the address's path, with its escapes decoded.
    static std::string GetFileNameFromUrl(std::string_view url);

private:
    Task<DownloadResult> Fetch(std::stop_token cancellation) const;
    void Report(float progress) const;

    std::string url_;
    std::filesystem::path filePath_;
    ProgressReportDelegate progressCallback_;
};

}  // namespace mosaria

/*
 * Gets one picture by first trying its cache file and then the network. DownloadAsync reads and
 * decodes the file on a worker; if that fails, the file is deleted and Fetch sends the request,
 * reports progress while waiting, and passes the body to a worker that decodes it before storing
 * it. Every outcome travels as a DownloadResult, whose `ok` covers the whole job, while non-empty
 * `bytes` mean that a picture was decoded.
 */
#include "services/media/http_file_downloader.h"

#include <charconv>

#include "platform/core/clock.h"
#include "platform/core/jobs.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/render/texture.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

constexpr double kProgressInterval = 0.1;

// Turns "%20" into a space. A '%' without two hex digits after it, as in "50%" or "%zz", is kept
// as it stands.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        const bool isEscape =
            text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += isEscape ? static_cast<char>(byte) : text[i];
        if (isEscape) i += 2;
    }
    return decoded;
}

// The given name wins over the one in the address, and the address itself is the last resort. All
// three are made safe as file names.
std::string CacheFileName(std::string_view url, std::string_view givenName) {
    const std::string name = givenName.empty() ? HttpFileDownloader::GetFileNameFromUrl(url) : std::string(givenName);
    // Addresses that name no file must not all share one.
    return SafeFileName(name.empty() ? url : name);
}

DownloadResult Failed(std::string message) {
    return {.message = std::move(message)};
}

DownloadResult Decode(std::string bytes, int maxSide) {
    auto picture = DecodeImage(bytes, maxSide);
    if (!picture) return Failed(picture.Error().message);
    return {.ok = true, .bytes = std::move(bytes), .picture = *std::move(picture)};
}

Future<DownloadResult> ReadCached(fs::path file) {
    // The capture reads the texture limit on the calling thread, before the worker starts.
    return RunOnWorker([file = std::move(file), maxSide = Texture::MaxSide()] {
        auto bytes = ReadFile(file);
        DownloadResult result = bytes ? Decode(*std::move(bytes), maxSide) : Failed(bytes.Error().message);
        if (result.ok) return result;
        LogError("Failed to read local file: {}. Error: {}", file.string(), result.message);
        // Unreadable and undecodable files both go, or the next download would find the same bad
        // file again.
        if (const Status status = RemoveFile(file); !status) LogError("{}", status.Error().message);
        return result;
    });
}

// Logs the full cause here and returns the status for the caller's message; a denied write gets a
// short fixed text instead.
Status Store(const fs::path& file, std::string_view bytes) {
    Status status = WriteFile(file, bytes);
    if (status) return status;
    if (status.Error().code == std::errc::permission_denied) {
        LogError("Access denied, cannot write file: {}. Error: {}", file.string(), status.Error().message);
        return Failure{"Access denied"};
    }
    LogError("Failed to write file: {}. Error: {}", file.string(), status.Error().message);
    return status;
}

Future<DownloadResult> DecodeAndStore(std::string bytes, fs::path file) {
    return RunOnWorker([bytes = std::move(bytes), file = std::move(file), maxSide = Texture::MaxSide()]() mutable {
        DownloadResult result = Decode(std::move(bytes), maxSide);
        if (!result.ok) return result;
        // Only `ok` and the message change: the bytes and the picture stay in the result, so the
        // caller can still show what could not be stored.
        if (const Status status = Store(file, result.bytes); !status) {
            result.ok = false;
            result.message = status.Error().message;
        }
        return result;
    });
}

}  // namespace

fs::path PictureCacheFolder() {
    return DataFolder() / SafeFileName(AppInfo::Current().identifier);
}

// The cache name is made from `url_`, since the parameter has been moved from by then. This relies
// on `url_` being declared before `filePath_`.
HttpFileDownloader::HttpFileDownloader(std::string url, std::string_view fileName,
                                       ProgressReportDelegate progressCallback)
    : url_(std::move(url)),
      filePath_(PictureCacheFolder() / CacheFileName(url_, fileName)),
      progressCallback_(std::move(progressCallback)) {}

Task<DownloadResult> HttpFileDownloader::DownloadAsync(std::stop_token cancellation) const {
    if (CheckLocalFileExists()) {
        auto reading = ReadCached(filePath_);
        DownloadResult cached = co_await reading;
        if (cached.ok) {
            Report(1);
            co_return cached;
        }
    }
    // A cached picture is given even after a cancel; the token matters only once the network is
    // needed.
    if (cancellation.stop_requested()) {
        LogInfo("Download cancelled");
        co_return Failed("Download cancelled");
    }
    auto fetching = Fetch(cancellation);
    co_return co_await fetching;
}

Task<DownloadResult> HttpFileDownloader::Fetch(std::stop_token cancellation) const {
    const HttpRequest request{.url = url_, .progress = std::make_shared<std::atomic<float>>(0.0f)};
    auto answer = HttpClient::Current().Send(request);
    // Reports at once and then about every 0.1 seconds. The wait also ends early on an answer or a
    // cancel, so neither is held up by the interval.
    while (!answer.IsReady() && !cancellation.stop_requested()) {
        Report(*request.progress);
        const double reportAt = RunSeconds() + kProgressInterval;
        const auto hasNews = [&] {
            return answer.IsReady() || cancellation.stop_requested() || RunSeconds() >= reportAt;
        };
        co_await Until(hasNews);
    }
    // Checked before the answer is taken, so one that arrives together with a cancel is neither
    // decoded nor stored. From here on the token is not looked at again.
    if (cancellation.stop_requested()) co_return Failed("Download aborted");
    // Means that the transfer is over, not that it succeeded: it is reported for a failed answer
    // too.
    Report(1);

    Result<std::string> body = answer.Take();
    DownloadResult result;
    if (body) {
        auto storing = DecodeAndStore(*std::move(body), filePath_);
        result = co_await storing;
    } else {
        result.message = body.Error().message;
    }
    // A failed store leaves bytes in the result and has been logged by Store, so only a missing
    // picture is logged here.
    if (result.bytes.empty()) LogError("Download failed: {}  url : {}", result.message, url_);
    co_return result;
}

void HttpFileDownloader::Report(float progress) const {
    if (progressCallback_) progressCallback_(progress);
}

bool HttpFileDownloader::CheckLocalFileExists() const {
    return FileExists(filePath_);
}

std::string HttpFileDownloader::GetFileNameFromUrl(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    const std::size_t schemeEnd = url.find(kSchemeEnd);
    // Without a scheme nothing is decoded or cut off: "a/b.png" gives "b.png", and a text that
    // ends in '/' comes back whole.
    if (schemeEnd == url.npos) return std::string(url.ends_with('/') ? url : url.substr(url.rfind('/') + 1));

    const std::string_view hostAndPath =
        url.substr(0, url.find_first_of("?#", schemeEnd)).substr(schemeEnd + kSchemeEnd.size());
    // Without a path the host would otherwise pass for the file name.
    if (hostAndPath.find('/') == url.npos) return {};
    const std::string decoded = PercentDecoded(hostAndPath);
    return decoded.substr(decoded.rfind('/') + 1);
}

}  // namespace mosaria

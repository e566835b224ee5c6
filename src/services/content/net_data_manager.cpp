/*
 * Turns calls to the content server into ContentResult records. A call builds its address and, for
 * a POST, its JSON body, then hands the request task to Call, where Interpret sorts the answer
 * into empty, failed or parsed and a Reporting decides what is logged and told. The journey calls
 * also pass through Unwrapped, which lifts out the inner record. Picture downloads go through
 * HttpFileDownloader instead.
 */
#include "services/content/net_data_manager.h"

#include "model/settings.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/preferences.h"
#include "services/content/content_server.h"
#include "services/content/http_helper.h"

namespace mosaria {
namespace {

constexpr const char* kRequestFailed = "Request failed";

/// The ways in which the calls differ in what they report.
struct Reporting {
    // Used only for an answer that arrived without content; send and parse failures do not use it.
    const char* emptyMessage = kRequestFailed;
    // When false, the caller gets kRequestFailed in place of the error's own text.
    bool tellsReason = true;
    bool logsFailure = true;
    bool logsAnswer = false;
};

std::string AddressOf(std::string_view path) {
    const std::string& server = PerRun<ContentServer>().url;
    // Drops all trailing slashes, so "host//" becomes "host" before the path is appended. For an
    // empty or all-slash address the search gives npos, which wraps to 0 with the + 1 and leaves
    // the path alone.
    return server.substr(0, server.find_last_not_of('/') + 1).append(path);
}

Task<Result<std::string>> Get(std::string_view path) {
    return HttpHelper::RequestGetUrlAsync(AddressOf(path));
}

// Not a coroutine: address and JSON are complete before the task is returned. Callers may
// therefore pass a local request that is gone by the time the task is awaited.
Task<Result<std::string>> Post(std::string_view path, const auto& request) {
    return HttpHelper::RequestPostUrlAsync(AddressOf(path), ToJson(request, JsonForm::Live));
}

template <class Record>
ContentResult<Record> Interpret(const Result<std::string>& body, const Reporting& reporting) {
    // An empty body is caught before parsing. It gets a warning and emptyMessage whatever
    // tellsReason and logsFailure say.
    if (body && body->empty()) {
        LogWarning("Request completed but returned an empty response.");
        return {.message = reporting.emptyMessage};
    }
    if (body && reporting.logsAnswer) LogInfo("Request successful. Response: (True, {})", *body);

    // Joins the send error and the parse error in one Result, so that the lines below treat both
    // alike.
    Result<Record> record = body ? FromJson<Record>(*body, JsonForm::Live) : body.Error();
    if (record) return {.ok = true, .data = *std::move(record)};
    if (reporting.logsFailure) LogError("Request failed with exception: {}", record.Error().message);
    return {.message = reporting.tellsReason ? record.Error().message : kRequestFailed};
}

// Takes the task and the Reporting by value, so that the coroutine owns both while it is
// suspended; a reference to a caller's temporary would dangle.
template <class Record>
Task<ContentResult<Record>> Call(Task<Result<std::string>> request, Reporting reporting = {}) {
    const Result<std::string> body = co_await request;
    co_return Interpret<Record>(body, reporting);
}

/// Gives the `data` of the answer in place of the answer.
template <class Record, class Response>
Task<ContentResult<Record>> Unwrapped(Task<ContentResult<Response>> call) {
    ContentResult<Response> answer = co_await call;
    // Success is taken from the outer answer, so one that parsed but has no inner record gives ok
    // with empty data.
    ContentResult<Record> result{answer.ok, std::move(answer.message)};
    if (answer.data) result.data = std::move(answer.data->data);
    co_return result;
}

void DeleteFolder(const std::filesystem::path& folder, std::string_view report) {
    std::error_code error;
    const auto removed = std::filesystem::remove_all(folder, error);
    // The error has to be tested before the count, because a failing remove_all returns the
    // largest uintmax_t. A folder that does not exist gives 0 and no error, so nothing is logged.
    if (error)
        LogError("Cannot delete {}: {}", folder.string(), error.message());
    else if (removed > 0)
        LogInfo("{}{}", report, folder.string());
}

}  // namespace

NetDataManager& NetDataManager::Instance() {
    return PerRun<NetDataManager>();
}

Task<ContentResult<CategoryItemListResponse>> NetDataManager::GetCategoryList(std::string_view path) const {
    return Call<CategoryItemListResponse>(Get(path), {.emptyMessage = "Empty response"});
}

Task<ContentResult<CategoryPictureItemListResponse>> NetDataManager::GetCategoryPictureList(int categoryId, int pageNo,
                                                                                            int pageSize) const {
    const CategoryPictureItemListRequest request{categoryId, pageNo, pageSize};
    return Call<CategoryPictureItemListResponse>(Post(APIPath::GetCategoryPictureList, request));
}

Task<ContentResult<DailyItemListResponse>> NetDataManager::GetDailyItemsList(std::string starDate,
                                                                             std::string endDate) const {
    const DailyItemsListRequest request{std::move(starDate), std::move(endDate)};
    return Call<DailyItemListResponse>(Post(APIPath::GetDailyPictureList, request),
                                       {.tellsReason = false, .logsAnswer = true});
}

Task<ContentResult<HomeBannerDataResponse>> NetDataManager::GetHomeBannerDataList(std::string date) const {
    const HomeBannerDataRequest request{std::move(date)};
    return Call<HomeBannerDataResponse>(Post(APIPath::GetHomeBannerList, request),
                                        {.tellsReason = false, .logsFailure = false, .logsAnswer = true});
}

Task<ContentResult<JourneyData>> NetDataManager::GetJourneyData() const {
    return Unwrapped<JourneyData>(Call<JourneyDataResponse>(Get(APIPath::GetJourneyData)));
}

Task<ContentResult<JourneyPopupData>> NetDataManager::GetJourneyPopupData() const {
    return Unwrapped<JourneyPopupData>(Call<JourneyPopupDataResponse>(Get(APIPath::GetJourneyPopupData)));
}

Task<DownloadResult> NetDataManager::DownLoadPicture(std::string url, int size) const {
    const HttpFileDownloader downloader(GetUrlBySize(std::move(url), size));
    auto download = downloader.DownloadAsync();
    DownloadResult result = co_await download;
    // A cache that cannot be written has been logged, and is no reason to withhold the picture.
    if (!result.bytes.empty()) {
        result.ok = true;
        result.message.clear();
    }
    co_return result;
}

std::string NetDataManager::GetUrlBySize(std::string originalUrl, int size) {
    const std::size_t slash = originalUrl.rfind('/');
    const std::size_t dot = originalUrl.rfind('.');
    // The last dot must follow the last slash with at least one character between them. In
    // "a/b.jpg" they are at 3 and 1, so 512 gives "a/b_512x512.jpg"; in "a/.jpg" the dot is at 2
    // and the address stays unchanged, as it does without a slash.
    if (size > 0 && slash != std::string::npos && dot != std::string::npos && dot >= slash + 2)
        originalUrl.insert(dot, fmt::format("_{0}x{0}", size));
    return originalUrl;
}

void NetDataManager::DeleteSaveData() {
    DeleteFolder(PictureCacheFolder(), "picture cache deleted :");
    DeleteFolder(DataFolder() / Settings::GameData::AppDataFolderPath, "AppData deleted :");
    DeleteFolder(DataFolder() / Settings::GameData::SaveFolderPath, "SavedGames  deleted :");
    Prefs().Clear();
    Prefs().Save();
    LogInfo("Preferences deleted");
    LogInfo("All data deleted");
}

}  // namespace mosaria

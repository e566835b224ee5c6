#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/api_path.h"
#include "model/journey_records.h"
#include "platform/core/task.h"
#include "services/media/http_file_downloader.h"

namespace mosaria {

/// How a call to the content server ended.
template <class Record>
struct ContentResult {
    bool ok = false;
    /// Why it failed.
    std::string message;
    /// There after every success, except that the journey calls succeed without one when no journey is on.
    std::optional<Record> data;
};

/// The client of the content server. Every call ends in its result and is given up when its routine is. The server's
/// own code and message are not examined, so a successful answer may lack its list.
class NetDataManager {
public:
    static NetDataManager& Instance();

    /// `path` is APIPath::GetCategoryList or APIPath::GetCollectionsList.
    Task<ContentResult<CategoryItemListResponse>> GetCategoryList(std::string_view path) const;
    /// Pages count from 1.
    Task<ContentResult<CategoryPictureItemListResponse>> GetCategoryPictureList(int categoryId, int pageNo,
                                                                                int pageSize) const;
    /// Dates are "yyyy-MM-dd".
    Task<ContentResult<DailyItemListResponse>> GetDailyItemsList(std::string starDate, std::string endDate) const;
    Task<ContentResult<HomeBannerDataResponse>> GetHomeBannerDataList(std::string date) const;
    Task<ContentResult<JourneyData>> GetJourneyData() const;
    Task<ContentResult<JourneyPopupData>> GetJourneyPopupData() const;

    /// The picture from the disk cache or the network, at `size` (0 for the full one). It succeeds exactly when there
    /// is a picture, cached or not.
    Task<DownloadResult> DownLoadPicture(std::string url, int size) const;
    /// The address of a size variant: ".../b.jpg" at 512 is ".../b_512x512.jpg".
    static std::string GetUrlBySize(std::string originalUrl, int size);

    /// Deletes the picture cache, the app record, all saved games and the preferences.
    static void DeleteSaveData();
};

}  // namespace mosaria

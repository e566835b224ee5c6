#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ads_analytics/analytics/analytics_parameters.h"
#include "ads_analytics/analytics/analytics_records.h"
#include "ads_analytics/analytics/app_analytic_event_name.h"

namespace mosaria {

class BasePictureItemViewData;
struct NamedToken;

/// The one way to the analytics, with a builder for each event that carries a record. Until the service suite is up
/// events are dropped, but a builder still advances its counters and sends its attribution event. Builders log their
/// failures and never throw. Durations are given in milliseconds.
class AppAnalyticHandler {
public:
    using Item = BasePictureItemViewData;
    using Text = const std::string&;

    /// A plain event, or one with a single text parameter.
    static void LogEvent(std::string_view eventName, Text parameterName = {}, Text parameterValue = {});
    /// `LogEventWithObject(AppAnalyticEventName::reward_ad_entry_show, JigsawADLogData::At(TimingType::hint_1))`.
    static void LogEventWithObject(std::string_view eventName, const auto& record) {
        Send(eventName, ToParameters(record));
    }

    // Pieces: each of these is sent once in the life of an install, the snap twice.

    static void LogEventPieceDragFromBottom(Text puzzleId, int pieceCount, int pieceIndex);
    static void LogEventPieceDragFromBoard(Text puzzleId, int pieceCount, int pieceIndex);
    static void LogEventPieceSnap(Text puzzleId, Text snapPosition, int pieceIndex);

    // Pictures. An item without an id is skipped.

    /// The caller sends the attribution event, where there is one.
    static void LogEventAnalyticJigsaw(std::string_view eventName, const Item& item, int totalCount = 0,
                                       std::int64_t duration = 0);
    /// Counts the completion, and sends the attribution events too.
    static void LogEventJigsawComplete(const Item& item, int totalCount, std::int64_t duration, float curProgress,
                                       int hintUsageCount, int puzzleSortId);
    static void LogEventBannerShow(const Item& item, Text collection, Text jumpPosition);
    static void LogEventBannerClick(const Item& item, Text collection, Text jumpPosition);

    // Play. An item without an id is an error.

    /// Only the install's first four are sent.
    static void LogEventClickPicture(const Item& item);
    static void LogEventHintRecived(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                    int hintUsageCount, int hintGetCount);
    static void LogEventHintUse(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                int hintUsageCount);
    static void LogEventCleanUse(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                 int hintUsageCount);
    static void LogEventEdgeUse(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                int hintUsageCount);
    static void LogEventViewUse(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                int hintUsageCount);
    static void LogEventBackgroundUse(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                      int hintUsageCount, int backgroundIndex);
    static void LogEventBackgroundSelect(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                         int hintUsageCount);
    static void LogEventJigsawSessionEnd(const Item& item, int jigsawPieceCount, std::int64_t sessionDuration,
                                         int sessionHintCount, float curProgress, float progressGained);

    /// The banner ad's counts, at every twentieth banner seen.
    static void LogEventJigsawBannerShow();

    // The journey. Each sends its attribution event too.

    static void LogEventTravelPopupShow(Text travelId, Text travelName);
    static void LogEventTravelPopupClick(Text travelId, Text travelName);
    static void LogEventTravelPageShow(Text pageShowSource, Text travelId, Text travelName);
    static void LogEventTravelLevelEnter(Text imageId, int levelNum, Text levelType, Text totalPieces,
                                         Text missingPieces, Text travelId, Text travelName);
    static void LogEventTravelLevelComplete(Text imageId, int levelNum, Text levelType, Text totalPieces,
                                            Text missingPieces, Text travelId, Text travelName);
    static void LogEventTravelComplete(Text travelId, Text travelName);
    static void LogEventPostcardObtained(Text travelId, Text travelName, int levelNum);
    static void LogEventAwardPageShow(Text pageShowSource);
    static void LogEventPostcardClickView(Text travelId, Text travelName, int levelNum);
    static void LogEventPostcardClickSave(Text travelId, Text travelName, int levelNum);
    static void LogEventPostcardClickShare(Text travelId, Text travelName, int levelNum);
    static void LogEventTravelInterstitialAdShow(Text triggerTiming);
    static void LogEventTravelRewardVideoAdShow(Text triggerTiming);

private:
    static void Send(std::string_view eventName, const AnalyticsParameters& parameters);
    static void LogTravelEvent(std::string_view eventName, NamedToken token, const AnalyticsParameters& parameters);
};

}  // namespace mosaria

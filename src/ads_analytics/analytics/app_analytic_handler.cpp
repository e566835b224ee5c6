/*
 * Turns what happens in the game into analytics records and, for milestones, attribution events.
 * The public methods build a record with the Describe helpers inside Guarded, then pass it on
 * towards Send, which drops it while the service suite is not up. Attribution events do not go
 * through that gate. Counters and once-only marks live in the preferences, so they carry over from
 * one run to the next and decide which events are still due.
 */
#include "ads_analytics/analytics/app_analytic_handler.h"

#include <stdexcept>

#include "ads_analytics/analytics/analytics_attribution.h"
#include "ads_analytics/analytics/banner_counters.h"
#include "ads_analytics/startup/app_domain.h"
#include "model/picture_item_view_data.h"
#include "platform/core/log.h"
#include "platform/io/preferences.h"
#include "services/settings/data_handler.h"
#include "services/settings/shared_preferences.h"

namespace mosaria {
namespace {

using Handler = AppAnalyticHandler;
using Item = Handler::Item;
using Name = AppAnalyticEventName;
using Token = AttributionEventToken;

constexpr std::string_view kPictureClicksKey = "click_picture_times";
// Only level_1_click to level_4_click are ever sent.
constexpr int kReportedClicks = 4;
// The last numbered event is level_1000_complete; later completions still count and still send
// jigsaw_complete.
constexpr int kNumberedCompletions = 1000;
constexpr int kBannersPerReport = 20;
constexpr int kMillisecondsPerSecond = 1000;

/// A report that fails must never disturb the game.
void Guarded(std::string_view builder, const auto& build) {
    // Catches only what derives from std::exception. Whatever the builder did before it threw,
    // such as storing a counter, stays done.
    try {
        build();
    } catch (const std::exception& failure) {
        LogError("{} error:{}", builder, failure.what());
    }
}

/// True the first time that it is asked about an event, in the life of the install.
bool ClaimOnce(std::string_view eventName) {
    // The mark is set before the caller sends anything, so a claim is spent whatever becomes of
    // the event.
    if (Prefs().GetInt(eventName) == 1) return false;
    Prefs().SetInt(eventName, 1);
    return true;
}

float ToSeconds(std::int64_t milliseconds) {
    // The cast comes before the division to keep the fraction: 1500 gives 1.5.
    return static_cast<float>(milliseconds) / kMillisecondsPerSecond;
}

bool HasId(const Item& item) {
    return !item.PictureID().empty();
}

PictureFields DescribePicture(const Item& item) {
    // Throwing lets the nested builders give up at any depth. Guarded turns it into a log entry,
    // so callers that want to skip such a picture quietly check HasId first.
    if (!HasId(item)) throw std::invalid_argument("The picture has no id");
    PictureFields fields{item.PictureID(), item.PictureSource(), item.PictureType(), std::to_string(item.CategoryID())};
    // An empty label leaves the field none, so the parameter is left out instead of being sent
    // empty.
    if (std::string label = item.PictureCollection(); !label.empty()) fields.image_collection = std::move(label);
    return fields;
}

/// In percent.
float SavedProgress(const Item& item) {
    // Without a data handler the progress is reported as 0.
    const DataHandler* data = DataHandler::Instance();
    return data ? static_cast<float>(data->GetPuzzleProgress(item.PictureID())) : 0;
}

AnalyticJigsawData DescribeJigsaw(const Item& item, int pieceCount, std::int64_t duration) {
    // The values are matched to AnalyticJigsawData by position, so reordering its fields changes
    // what is sent under each name.
    return {DescribePicture(item), item.UnlockMethod(), std::to_string(pieceCount), ToSeconds(duration),
            item.PictureSort()};
}

HintUseData DescribePlay(const Item& item, int pieceCount, float progress, std::int64_t playTime, int hintsUsed) {
    // Also matched by position, here to HintUseData: the hint count comes first and the piece
    // count, as text, last.
    return {hintsUsed,           DescribePicture(item), progress,
            item.UnlockMethod(), ToSeconds(playTime),   std::to_string(pieceCount)};
}

// The pack is the rest of DescribePlay's arguments: piece count, progress, play time in
// milliseconds and hints used. Callers pass their own __func__ as the builder, so that a failure
// is logged under the public method's name.
void LogToolUse(std::string_view builder, std::string_view eventName, const Item& item, auto... play) {
    Guarded(builder, [&] { Handler::LogEventWithObject(eventName, DescribePlay(item, play...)); });
}

void LogCarouselPage(std::string_view builder, std::string_view eventName, const Item& item, Handler::Text collection,
                     Handler::Text jumpPosition) {
    Guarded(builder, [&] {
        // A page without a picture is no error here, so it leaves without the log entry that
        // DescribePicture would cause.
        if (!HasId(item)) return;
        Handler::LogEventWithObject(eventName,
                                    BannerShowData{std::to_string(item.CategoryID()), collection, jumpPosition});
    });
}

}  // namespace

void AppAnalyticHandler::Send(std::string_view eventName, const AnalyticsParameters& parameters) {
    // Events that come too early are dropped, not queued. SendUngated is the way round this check.
    if (AppDomain::IsServiceSuiteInitialized()) SendUngated(eventName, parameters);
}

void AppAnalyticHandler::LogEvent(std::string_view eventName, Text parameterName, Text parameterValue) {
    Send(eventName, {{parameterName, parameterValue}});
}

void AppAnalyticHandler::LogEventPieceDragFromBottom(Text puzzleId, int pieceCount, int pieceIndex) {
    Guarded(__func__, [&] {
        if (!ClaimOnce(Name::first_drag_from_bottom)) return;
        const PieceDragData drag{puzzleId, std::to_string(pieceCount), pieceIndex};
        LogEventWithObject(Name::first_drag_from_bottom, drag);
        // Attribution parameters are all text, so the piece index is converted here, while the
        // analytics record keeps it as a number.
        AnalyticsAttribution::TrackEvent(
            Token::first_drag_from_bottom,
            {{"image_id", puzzleId}, {"jigsaw_piece", drag.jigsaw_piece}, {"piece_index", std::to_string(pieceIndex)}});
    });
}

void AppAnalyticHandler::LogEventPieceDragFromBoard(Text puzzleId, int pieceCount, int pieceIndex) {
    Guarded(__func__, [&] {
        if (!ClaimOnce(Name::first_drag_in_board)) return;
        LogEventWithObject(Name::first_drag_in_board, PieceDragData{puzzleId, std::to_string(pieceCount), pieceIndex});
    });
}

void AppAnalyticHandler::LogEventPieceSnap(Text puzzleId, Text snapPosition, int pieceIndex) {
    // Both snaps send the same record and parameters; only the event name and the token differ.
    const auto send = [&](std::string_view eventName, NamedToken token) {
        LogEventWithObject(eventName, PieceSnapData{puzzleId, snapPosition, pieceIndex});
        AnalyticsAttribution::TrackEvent(
            token,
            {{"image_id", puzzleId}, {"snap_position", snapPosition}, {"piece_index", std::to_string(pieceIndex)}});
    };
    Guarded(__func__, [&] {
        if (ClaimOnce(Name::first_piece_snap))
            send(Name::first_piece_snap, Token::first_piece_snap);
        else if (ClaimOnce(Name::second_piece_snap))
            send(Name::second_piece_snap, Token::second_piece_snap);
    });
}

void AppAnalyticHandler::LogEventAnalyticJigsaw(std::string_view eventName, const Item& item, int totalCount,
                                                std::int64_t duration) {
    Guarded(__func__, [&] {
        // The caller chooses the event name; the record is the same for each step. A picture
        // without an id is skipped quietly.
        if (HasId(item)) LogEventWithObject(eventName, DescribeJigsaw(item, totalCount, duration));
    });
}

void AppAnalyticHandler::LogEventJigsawComplete(const Item& item, int totalCount, std::int64_t duration,
                                                float curProgress, int hintUsageCount, int puzzleSortId) {
    Guarded(__func__, [&] {
        if (!HasId(item)) return;
        // Described before the count is raised, so that a failure here does not use up a
        // completion number.
        const AnalyticJigsawData jigsaw = DescribeJigsaw(item, totalCount, duration);
        const std::string sortId = std::to_string(puzzleSortId);
        // This method advances the lifetime count itself, so it must be called once per
        // completion. With 2 stored, this one becomes number 3 and sends level_3_complete.
        const int number = CompletedPuzzleCount() + 1;
        Prefs().SetInt(kCompletedPuzzlesKey, number);

        LogEventWithObject(Name::jigsaw_complete, JigsawCompleteData{jigsaw, number, sortId});
        AnalyticsAttribution::TrackEvent(Token::jigsaw_complete);

        // Comes after the count is stored and jigsaw_complete is sent, so only the numbered event
        // and its token stop at the limit.
        if (number > kNumberedCompletions) return;
        LogEventWithObject(
            fmt::format("level_{}_complete", number),
            LevelCompleteData{DescribePlay(item, totalCount, curProgress, duration, hintUsageCount), sortId});
        // Not every number need have a token; without one, only the analytics hear of the level.
        if (const auto token = Token::GetLevelCompleteToken(number)) AnalyticsAttribution::TrackEvent(*token);
    });
}

void AppAnalyticHandler::LogEventBannerShow(const Item& item, Text collection, Text jumpPosition) {
    LogCarouselPage(__func__, Name::banner_show_once, item, collection, jumpPosition);
}

void AppAnalyticHandler::LogEventBannerClick(const Item& item, Text collection, Text jumpPosition) {
    LogCarouselPage(__func__, Name::banner_click, item, collection, jumpPosition);
}

void AppAnalyticHandler::LogEventClickPicture(const Item& item) {
    Guarded(__func__, [&] {
        const int number = Prefs().GetInt(kPictureClicksKey) + 1;
        // Leaves before storing, so the counter rests at 4 and the fifth and later taps change
        // nothing.
        if (number > kReportedClicks) return;
        Prefs().SetInt(kPictureClicksKey, number);
        LogEventWithObject(fmt::format("level_{}_click", number),
                           AnalyticClickPictureData{DescribePicture(item), SavedProgress(item), item.UnlockMethod()});
    });
}

void AppAnalyticHandler::LogEventHintRecived(const Item& item, int totalCount, float curProgress,
                                             std::int64_t totalTime, int hintUsageCount, int hintGetCount) {
    Guarded(__func__, [&] {
        // A picture without an id makes this throw, so the event is replaced by a log entry.
        const HintUseData play = DescribePlay(item, totalCount, curProgress, totalTime, hintUsageCount);
        LogEventWithObject(Name::hint_item_received, HintReciveData{play, hintGetCount});
    });
}

void AppAnalyticHandler::LogEventHintUse(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                         int hintUsageCount) {
    LogToolUse(__func__, Name::hint_item_used, item, totalCount, curProgress, totalTime, hintUsageCount);
}

void AppAnalyticHandler::LogEventCleanUse(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                          int hintUsageCount) {
    LogToolUse(__func__, Name::clean_item_used, item, totalCount, curProgress, totalTime, hintUsageCount);
}

void AppAnalyticHandler::LogEventEdgeUse(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                         int hintUsageCount) {
    LogToolUse(__func__, Name::edge_item_used, item, totalCount, curProgress, totalTime, hintUsageCount);
}

void AppAnalyticHandler::LogEventViewUse(const Item& item, int totalCount, float curProgress, std::int64_t totalTime,
                                         int hintUsageCount) {
    LogToolUse(__func__, Name::view_item_used, item, totalCount, curProgress, totalTime, hintUsageCount);
}

void AppAnalyticHandler::LogEventBackgroundSelect(const Item& item, int totalCount, float curProgress,
                                                  std::int64_t totalTime, int hintUsageCount) {
    // Sends the plain play record, without a background_id.
    LogToolUse(__func__, Name::background_item_used, item, totalCount, curProgress, totalTime, hintUsageCount);
}

void AppAnalyticHandler::LogEventBackgroundUse(const Item& item, int totalCount, float curProgress,
                                               std::int64_t totalTime, int hintUsageCount, int backgroundIndex) {
    Guarded(__func__, [&] {
        const HintUseData play = DescribePlay(item, totalCount, curProgress, totalTime, hintUsageCount);
        // The index goes out as text, in front of the play fields.
        LogEventWithObject(Name::background_item_used, BackgroundUseData{play, std::to_string(backgroundIndex)});
    });
}

void AppAnalyticHandler::LogEventJigsawSessionEnd(const Item& item, int jigsawPieceCount, std::int64_t sessionDuration,
                                                  int sessionHintCount, float curProgress, float progressGained) {
    Guarded(__func__, [&] {
        const JigsawSessionEndData session{
            .picture = DescribePicture(item),
            .unlock_method = item.UnlockMethod(),
            .jigsaw_piece = std::to_string(jigsawPieceCount),
            .jigsaw_session_duration = static_cast<int>(sessionDuration / kMillisecondsPerSecond),
            .jigsaw_session_hint_count = sessionHintCount,
            .jigsaw_session_end_progress = curProgress,
            .jigsaw_progress_diff_last = progressGained,
            .image_location = item.PictureSort(),
        };
        LogEventWithObject(Name::jigsaw_session_end, session);
    });
}

void AppAnalyticHandler::LogEventJigsawBannerShow() {
    Guarded(__func__, [] {
        const int successes = Prefs().GetInt(kBannerSuccessesKey);
        // Reports at 20, 40, 60 and so on. Zero needs its own check, as it is a multiple of 20
        // too. The counters are only read here, and never reset, so each report holds lifetime
        // figures.
        if (successes <= 0 || successes % kBannersPerReport != 0) return;
        // A banner cannot fail to display, so the failures to load stand for both.
        const int failures = Prefs().GetInt(kBannerLoadFailuresKey);
        LogEventWithObject(Name::banner_ad_batch_report,
                           JigsawBannerADLogData{Prefs().GetInt(kBannerRequestsKey), successes, failures, failures});
    });
}

void AppAnalyticHandler::LogTravelEvent(std::string_view eventName, NamedToken token,
                                        const AnalyticsParameters& parameters) {
    Guarded(fmt::format("LogTravelEvent {}", eventName), [&] {
        // The parameters go to the analytics alone; attribution gets just the token, even when
        // Send drops the event.
        Send(eventName, parameters);
        AnalyticsAttribution::TrackEvent(token);
    });
}

}  // namespace mosaria

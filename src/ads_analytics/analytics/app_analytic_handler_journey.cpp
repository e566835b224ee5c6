/*
 * Turns the steps of the journey, from the announcement through levels and postcards to its ads,
 * into analytics events. Each builder gathers an event name, an attribution token and a parameter
 * list, and passes the three on to `LogTravelEvent`. Lists that several events have in common come
 * from the helpers at the top; the others are written in place. Nothing here keeps state or looks
 * at its arguments, so an empty id is passed on as it is and the builders may be called in any
 * order.
 */
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "ads_analytics/analytics/attribution_event_token.h"

namespace mosaria {
namespace {

using Name = AppAnalyticEventName;
using Token = AttributionEventToken;
using Label = AppAnalyticHandler::Text;

// The announcement's two events and the travel's completion share these keys, so a key changed
// here changes in three events at once.
AnalyticsParameters JourneyParameters(Label travelId, Label travelName) {
    return {{"travel_id", travelId}, {"travel_name", travelName}};
}

// All four postcard events use this list, with the level's number passed as an integer and not as
// text.
AnalyticsParameters PostcardParameters(Label travelId, Label travelName, int levelNum) {
    return {{"travel_id", travelId}, {"travel_name", travelName}, {"level_num", levelNum}};
}

// Entering and completing a level send the same seven keys, so the two events can be matched field
// by field. Six of the arguments are texts, and the compiler does not notice when two of them are
// swapped: keep their order the same here and in both callers. The piece counts arrive as texts,
// while `levelNum` stays a number.
AnalyticsParameters LevelParameters(Label imageId, int levelNum, Label levelType, Label totalPieces,
                                    Label missingPieces, Label travelId, Label travelName) {
    return {{"image_id", imageId},         {"level_num", levelNum},           {"level_type", levelType},
            {"total_pieces", totalPieces}, {"missing_pieces", missingPieces}, {"travel_id", travelId},
            {"travel_name", travelName}};
}

}  // namespace

void AppAnalyticHandler::LogEventTravelPopupShow(Text travelId, Text travelName) {
    LogTravelEvent(Name::travel_popup_show, Token::travel_popup_show, JourneyParameters(travelId, travelName));
}

void AppAnalyticHandler::LogEventTravelPopupClick(Text travelId, Text travelName) {
    // The announcement has one token for being shown and being tapped.
    LogTravelEvent(Name::travel_popup_click, Token::travel_popup_show, JourneyParameters(travelId, travelName));
}

void AppAnalyticHandler::LogEventTravelPageShow(Text pageShowSource, Text travelId, Text travelName) {
    LogTravelEvent(Name::travel_page_show, Token::travel_page_show,
                   {{"page_show_source", pageShowSource}, {"travel_id", travelId}, {"travel_name", travelName}});
}

void AppAnalyticHandler::LogEventTravelLevelEnter(Text imageId, int levelNum, Text levelType, Text totalPieces,
                                                  Text missingPieces, Text travelId, Text travelName) {
    LogTravelEvent(Name::travel_level_enter, Token::travel_level_enter,
                   LevelParameters(imageId, levelNum, levelType, totalPieces, missingPieces, travelId, travelName));
}

void AppAnalyticHandler::LogEventTravelLevelComplete(Text imageId, int levelNum, Text levelType, Text totalPieces,
                                                     Text missingPieces, Text travelId, Text travelName) {
    LogTravelEvent(Name::travel_level_complete, Token::travel_level_complete,
                   LevelParameters(imageId, levelNum, levelType, totalPieces, missingPieces, travelId, travelName));
}

void AppAnalyticHandler::LogEventTravelComplete(Text travelId, Text travelName) {
    LogTravelEvent(Name::travel_complete, Token::travel_complete, JourneyParameters(travelId, travelName));
}

void AppAnalyticHandler::LogEventPostcardObtained(Text travelId, Text travelName, int levelNum) {
    LogTravelEvent(Name::postcard_obtained, Token::postcard_obtained,
                   PostcardParameters(travelId, travelName, levelNum));
}

// Names no travel: the page's source is the one parameter.
void AppAnalyticHandler::LogEventAwardPageShow(Text pageShowSource) {
    LogTravelEvent(Name::award_page_show, Token::award_page_show, {{"page_show_source", pageShowSource}});
}

void AppAnalyticHandler::LogEventPostcardClickView(Text travelId, Text travelName, int levelNum) {
    LogTravelEvent(Name::postcard_click_view, Token::postcard_click_view,
                   PostcardParameters(travelId, travelName, levelNum));
}

void AppAnalyticHandler::LogEventPostcardClickSave(Text travelId, Text travelName, int levelNum) {
    LogTravelEvent(Name::postcard_click_save, Token::postcard_click_save,
                   PostcardParameters(travelId, travelName, levelNum));
}

void AppAnalyticHandler::LogEventPostcardClickShare(Text travelId, Text travelName, int levelNum) {
    LogTravelEvent(Name::postcard_click_share, Token::postcard_click_share,
                   PostcardParameters(travelId, travelName, levelNum));
}

// Carries the trigger alone, so its parameters do not tell which travel the ad belongs to. The
// reward video's event has the same shape.
void AppAnalyticHandler::LogEventTravelInterstitialAdShow(Text triggerTiming) {
    LogTravelEvent(Name::travel_int_ad_show, Token::travel_int_ad_show, {{"trigger_timing", triggerTiming}});
}

void AppAnalyticHandler::LogEventTravelRewardVideoAdShow(Text triggerTiming) {
    LogTravelEvent(Name::travel_rv_ad_show, Token::travel_rv_ad_show, {{"trigger_timing", triggerTiming}});
}

}  // namespace mosaria

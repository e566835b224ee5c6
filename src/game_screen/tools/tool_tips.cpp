/*
 * Pops up a tool's bubble when its start message arrives, and hides it at the next pointer press.
 * Showing a tip also reports it to both analytics services. Hiding one publishes the step's
 * completion, which is what lets NewbieToolManager send the next start message.
 */
#include "game_screen/tools/tool_tips.h"

#include "ads_analytics/analytics/analytics_attribution.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/tutorials/newbie_tool_manager.h"
#include "platform/tween/tween.h"
#include "puzzle_engine/input/input_gesture_service.h"

namespace mosaria {
namespace {

constexpr float kPopSeconds = 0.3f;

struct GuideEvent {
    std::string_view name;
    NamedToken token;
};

/// By ToolTutorial.
constexpr GuideEvent kGuideEvents[] = {
    {AppAnalyticEventName::edge_pieces_guide, AttributionEventToken::edge_pieces_guide},
    {AppAnalyticEventName::clean_board_guide, AttributionEventToken::clean_board_guide},
    {AppAnalyticEventName::view_original_guide, AttributionEventToken::view_original_guide},
    {AppAnalyticEventName::switch_background_guide, AttributionEventToken::switch_background_guide},
    {AppAnalyticEventName::hint_tool_guide, AttributionEventToken::hint_tool_guide}};

}  // namespace

void ReportTipShown(ToolTutorial tutorial) {
    // The cast is the index, so the table's rows must keep the order of ToolTutorial.
    const GuideEvent& event = kGuideEvents[static_cast<int>(tutorial)];
    AppAnalyticHandler::LogEvent(event.name);
    AnalyticsAttribution::TrackEvent(event.token);
}

void ToolTips::OnCreated() {
    // The loop covers the four bubbles only, so the start message of Tips is not heard here; Show
    // would throw from at() for it.
    for (std::size_t index = 0; index < tips.size(); ++index) {
        const auto tutorial = static_cast<ToolTutorial>(index);
        MessageBus::Subscribe(StartMessageOf(tutorial), *this, [this, tutorial] { Show(tutorial); });
    }
}

void ToolTips::OnStart() {
    InputGestureService::Instance()->OnPointerDown.Subscribe(*this, [this](const PointerFrame&) { CloseAll(); });
}

void ToolTips::Show(ToolTutorial tutorial) {
    ReportTipShown(tutorial);
    Node& tip = *tips.at(static_cast<int>(tutorial));
    // The scale drops to 0 before the node is activated, or the bubble could flash at full size.
    // OutBack overshoots 1 and then settles.
    TweenScale(tip.SetScale(0).SetActive(true), 1.0f, kPopSeconds).SetEase(Ease::OutBack);
}

void ToolTips::CloseAll() {
    for (Node* tip : tips) {
        // Without this check every touch would announce a completed step, even with no bubble
        // open.
        if (!tip->IsActive()) continue;
        tip->SetActive(false);
        MessageBus::Publish(GameMessage::ToolNewbieStepComplate);
    }
}

}  // namespace mosaria

/*
 * Adds up active play time frame by frame, compares it with a list of milestones and reports those
 * newly reached. The total and the milestones already reported are kept in the preferences, so
 * `OnStart` has to load both before frames are counted. The total is saved now and then during
 * play, and also on pause, on loss of focus and on destruction.
 */
#include "ads_analytics/analytics/play_time_counter.h"

#include "ads_analytics/analytics/analytics_attribution.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "ads_analytics/startup/app_domain.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/preferences.h"

namespace mosaria {
namespace {

constexpr std::array kMilestoneMinutes{2, 5, 10, 20, 30, 40, 50, 60};
constexpr std::string_view kTotalKey = "D0_TotalPlayTime";
constexpr std::chrono::hours kReportingAge{24};
// At 60 frames a second this is a save every 30 seconds of play, which bounds what a crash can
// lose.
constexpr int kFramesPerSave = 1800;
constexpr double kSecondsPerMinute = 60;

std::string MilestoneKey(int minutes) {
    return fmt::format("D0_Milestone_{}", minutes);
}

// Without a known install time, or more than 24 hours after it, nothing is sent or marked.
// Otherwise 2 minutes gives the event `d0_2m_play` and the mark `D0_Milestone_2`, which keeps
// later runs from repeating it.
void ReportMilestone(int minutes) {
    const std::optional<Instant> installed = AppDomain::FirstOpenTime();
    if (!installed || Now() - *installed > kReportingAge) return;

    AppAnalyticHandler::LogEvent(fmt::format("d0_{}m_play", minutes));
    if (const auto token = AttributionEventToken::GetPlayTimeToken(minutes)) AnalyticsAttribution::TrackEvent(*token);
    Prefs().SetInt(MilestoneKey(minutes), 1);
    Prefs().Save();
}

}  // namespace

void PlayTimeCounter::OnStart() {
    for (const int minutes : kMilestoneMinutes)
        if (Prefs().GetInt(MilestoneKey(minutes)) == 1) triggeredMilestones_.insert(minutes);
    totalPlayTime_ = Prefs().GetFloat(kTotalKey);
    isLoaded_ = true;
    LogInfo("[PlayTimeCounter] Started with total play time: {:.2f} minutes", totalPlayTime_ / kSecondsPerMinute);
}

void PlayTimeCounter::OnFrame(float seconds) {
    if (!isGameActive) return;
    totalPlayTime_ += seconds;
    CheckMilestones();
    if (PerRun<FrameClock>().frame % kFramesPerSave == 0) SaveTotal();
}

void PlayTimeCounter::OnPause(bool paused) {
    if (paused) SaveTotal();
}

void PlayTimeCounter::OnFocus(bool focused) {
    if (!focused) SaveTotal();
}

void PlayTimeCounter::OnDestroyed() {
    SaveTotal();
}

void PlayTimeCounter::CheckMilestones() {
    // The insertion comes second, so a milestone enters the set only once its time is reached, 120
    // seconds for the first. It enters even if the report is then refused for age, which saves
    // asking again on each frame.
    for (const int minutes : kMilestoneMinutes)
        if (totalPlayTime_ >= minutes * kSecondsPerMinute && triggeredMilestones_.insert(minutes).second)
            ReportMilestone(minutes);
}

void PlayTimeCounter::SaveTotal() const {
    // A counter that never started would store its zero over the real total.
    if (!isLoaded_) return;
    Prefs().SetFloat(kTotalKey, static_cast<float>(totalPlayTime_));
    Prefs().Save();
}

}  // namespace mosaria

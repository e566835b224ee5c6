#pragma once

#include <string>

#include "ads_analytics/analytics/analytics_records.h"
#include "platform/core/routine.h"
#include "platform/sdk/ad_mediation.h"

namespace mosaria {

/// Seconds to wait after the `failures`-th failed load in a row: 2, 4, 8 and so on up to 64.
int RetryDelay(int failures);

/// Keeps one kind of full-screen ad loaded, and reports each step of its life. Until it is set up it is never ready.
class FullScreenAd : public Owner {
public:
    explicit FullScreenAd(AdKind kind) : kind_(kind) {}

    /// Once. Begins the first load.
    void SetUp(AdMediation& mediation, std::string unitId);
    bool IsSetUp() const { return mediation_ != nullptr; }
    bool IsReady() const;
    bool IsShowing() const { return isShowing_; }

    /// Reports that the game wants an ad; the steps that follow are reported under this placement.
    void Trigger(TimingType timing, bool isJourney);
    JigsawADLogData Placement() const { return {.trigger_timing = timing_}; }
    void ShowIfReady();

    /// An ad has loaded.
    Event<> ready;
    /// The player has closed an ad.
    Event<> closed;

private:
    void Load();
    Routine LoadAfter(int seconds);
    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayed();
    void OnDisplayFailed();
    void OnHidden();

    AdKind kind_;
    AdMediation* mediation_ = nullptr;
    std::string unitId_;

    int failedLoads_ = 0;
    RoutineHandle retry_;
    std::string timing_;
    bool isJourney_ = false;
    bool isShowing_ = false;
};

}  // namespace mosaria

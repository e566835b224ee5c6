#pragma once

#include <set>
#include <stdexcept>
#include <vector>

#include "ads_analytics/ads/ad_service.h"
#include "platform/core/clock.h"
#include "platform/scene/stage.h"
#include "platform/sdk/consent_platform.h"

namespace mosaria {

/// An ad mediation and a consent platform that show nothing and do what a test tells them. Clicks and payments are
/// raised through Notifications.
class ScriptedAds final : public AdMediation, public ConsentPlatform {
public:
    /// Becomes both services of this run and adds an AdService. From the next frame on a rewarded ad is ready, 3 s
    /// later an interstitial, after 6 s the banner and after 16 s an app-open ad.
    static ScriptedAds& Install() {
        const auto ads = std::make_shared<ScriptedAds>();
        Provide<AdMediation>(ads);
        Provide<ConsentPlatform>(ads);
        Stage::Current().Root().AddChild("AdService").Add<AdService>().units = AdUnits::Configured();
        return *ads;
    }

    void EarnReward() { Notifications(AdKind::Rewarded).rewardEarned.Raise(); }
    /// Closes the ad that was shown last.
    void Close() { Notifications(shown.back()).hidden.Raise(); }

    // What it is told.
    bool allowsAds = true;
    bool consentThrows = false;
    bool loadsFail = false;
    bool displaysFail = false;

    // What it has seen.
    bool isStarted = false;
    bool hasUserConsent = false;
    bool doNotSell = false;
    bool isBannerCreated = false;
    bool isBannerVisible = false;
    std::vector<AdKind> shown;
    /// In seconds of the run.
    std::map<AdKind, std::vector<double>> loadTimes;

private:
    std::string Name() const override { return "scripted"; }
    void SetPrivacy(bool consent, bool optedOut) override {
        hasUserConsent = consent;
        doNotSell = optedOut;
    }
    void Start(const std::string&) override {
        isStarted = true;
        started.Raise();
    }
    void Load(AdKind kind, const std::string&) override {
        loadTimes[kind].push_back(RunSeconds());
        if (!loadsFail) ready_.insert(kind);
        (loadsFail ? Notifications(kind).loadFailed : Notifications(kind).loaded).Raise();
    }
    bool IsReady(AdKind kind, const std::string&) const override { return ready_.contains(kind); }
    void Show(AdKind kind, const std::string&) override {
        ready_.erase(kind);
        if (!displaysFail) shown.push_back(kind);
        (displaysFail ? Notifications(kind).displayFailed : Notifications(kind).displayed).Raise();
    }
    void CreateBanner(const std::string&, const BannerOptions&) override { isBannerCreated = true; }
    void SetBannerVisible(const std::string&, bool isVisible) override { isBannerVisible = isVisible; }

    Task<Status> Refresh(bool) override { co_return Status{}; }
    Task<Status> AskIfRequired() override {
        if (consentThrows) throw std::runtime_error("no form");
        co_return Status{};
    }
    bool AllowsAds() const override { return allowsAds; }
    bool IsConsentObtained() const override { return allowsAds; }

    std::set<AdKind> ready_;
};

}  // namespace mosaria

/*
 * Refreshes the consent state, lets the platform ask the player, then copies the answer into two
 * flags and on to the ad mediation. Both routines end in ApplyOutcome, so the flags and the
 * mediation change together.
 */
#include "ads_analytics/ads/consent_manager.h"

#include "platform/io/preferences.h"
#include "platform/scene/stage.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/consent_platform.h"

namespace mosaria {

void ConsentManager::OnCreated() {
    if (ClaimInstance()) Stage::Current().KeepAcrossScenes(GetNode());
}

Routine ConsentManager::InitializeAndRequestAsync(bool underAge) {
    static_cast<void>(co_await PerRun<ConsentPlatform>().Refresh(underAge));
    co_await ShowPrivacyOptionsAsync();
}

Routine ConsentManager::ShowPrivacyOptionsAsync() {
    co_await LoadAndShowFormIfRequiredAsync();
    ApplyOutcome();
}

Task<bool> ConsentManager::LoadAndShowFormIfRequiredAsync() {
    const Status asked = co_await PerRun<ConsentPlatform>().AskIfRequired();
    co_return static_cast<bool>(asked);
}

void ConsentManager::ApplyOutcome() {
    const ConsentPlatform& platform = PerRun<ConsentPlatform>();
    canRequestAds_ = platform.AllowsAds();
    hasUserConsent_ = platform.IsConsentObtained();
    // Only an exact match counts as opted out; any other string passes false.
    PerRun<AdMediation>().SetPrivacy(hasUserConsent_, Prefs().GetString(kUsPrivacyKey) == kOptedOutOfSale);
}

}  // namespace mosaria

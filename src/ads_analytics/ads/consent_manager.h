#pragma once

#include "platform/scene/single_instance.h"

namespace mosaria {

/// The preference in which a consent platform leaves the US privacy string.
inline constexpr std::string_view kUsPrivacyKey = "IABUSPrivacy_String";
/// Notice given, opted out, not under the limited service provider agreement.
inline constexpr std::string_view kOptedOutOfSale = "1YYN";

/// Has the consent platform ask the player where that is required, and passes the outcome to the ad mediation.
class ConsentManager : public Component, public SingleInstance<ConsentManager> {
public:
    /// Both are false until the player's answer has been applied.
    bool CanRequestAds() const { return canRequestAds_; }
    bool HasUserConsent() const { return hasUserConsent_; }

    /// Whatever the platform says afterwards is applied, even when a step reported an error.
    Routine InitializeAndRequestAsync(bool underAge);
    /// Shows the form again if the platform requires it.
    Routine ShowPrivacyOptionsAsync();
    /// True when the step ended without an error.
    static Task<bool> LoadAndShowFormIfRequiredAsync();

protected:
    void OnCreated() override;

private:
    void ApplyOutcome();

    bool canRequestAds_ = false;
    bool hasUserConsent_ = false;
};

}  // namespace mosaria

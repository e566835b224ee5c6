#pragma once

#include "platform/scene/node.h"
#include "platform/sdk/consent_platform.h"

namespace mosaria {

class Button;

/// Stands in for a consent platform: one form, in front of whatever scene is showing, whose answer is kept for good.
/// Only accepting allows ads.
class HouseConsent final : public ConsentPlatform {
public:
    Task<Status> Refresh(bool isUnderAge) override;
    Task<Status> AskIfRequired() override;
    bool AllowsAds() const override;
    bool IsConsentObtained() const override { return AllowsAds(); }
};

struct ConsentForm {
    Button* accept = nullptr;
    Button* decline = nullptr;
};

/// Fills an overlay.
ConsentForm BuildConsentForm(Node& root);

}  // namespace mosaria

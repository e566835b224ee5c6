#pragma once

#include <optional>

#include "platform/core/clock.h"
#include "platform/scene/component.h"

namespace mosaria {

/// Greets a player who has been away with an ad: an app-open ad after more than two minutes, an interstitial after
/// more than five.
class ADBackGroundManager : public Component {
public:
    /// The absence under way will bring no ad.
    void ClearStoredPause() { pausedUtcTime_.reset(); }

protected:
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

private:
    void CheckReturn();

    std::optional<Instant> pausedUtcTime_;
};

}  // namespace mosaria

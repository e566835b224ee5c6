#pragma once

#include "platform/core/result.h"
#include "platform/core/task.h"

namespace mosaria {

/// Asks the player whether ads may be shown, and remembers the answer.
class ConsentPlatform {
public:
    virtual ~ConsentPlatform() = default;

    /// Finds out whether this player has to be asked.
    virtual Task<Status> Refresh(bool isUnderAge) = 0;
    /// Ends when the form has been answered, or at once when none is needed.
    virtual Task<Status> AskIfRequired() = 0;

    virtual bool AllowsAds() const = 0;
    virtual bool IsConsentObtained() const = 0;
};

}  // namespace mosaria

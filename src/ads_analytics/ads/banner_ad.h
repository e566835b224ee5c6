#pragma once

#include <string>

#include "platform/sdk/ad_mediation.h"

namespace mosaria {

/// The banner at the bottom of the screen, with its lifetime counts. It may be asked for before it is set up, and
/// then appears when it is.
class BannerAd : public Owner {
public:
    /// Only the first call counts.
    void SetUp(AdMediation& mediation, std::string unitId);
    void Show();
    void Hide();

private:
    void SetShowing(bool isShowing);
    void OnLoaded();

    AdMediation* mediation_ = nullptr;
    std::string unitId_;
    bool isBannerShowing_ = false;
    /// A banner has loaded while none was wanted; it counts as seen when one next is.
    bool isBannerPerLoaded_ = false;
};

}  // namespace mosaria

#pragma once

#include "platform/core/event.h"
#include "platform/scene/node.h"

namespace mosaria {

class Button;
class ProgressRing;
class Text;
struct HouseCampaign;

/// A house ad that fills the screen until the player closes it, which is possible at any time.
class HouseCard : public Component {
public:
    /// What a rewarded card has in addition.
    struct CountDown {
        ProgressRing* ring = nullptr;
        Text* secondsLeft = nullptr;
        /// The one gives way to the other.
        Node* running = nullptr;
        Node* finished = nullptr;
    };

    Button* creative = nullptr;
    Button* closeButton = nullptr;
    std::optional<CountDown> countDown;

    /// With whether a count-down has run out.
    Event<bool> closed;

private:
    void OnCreated() override;
    Routine RunCountDown();
    void Close();

    bool isRewardEarned_ = false;
};

// Both fill an overlay.

void BuildHouseCard(Node& root, const HouseCampaign& campaign, bool isRewarded);
/// Gives the banner itself. `position` is the point of the screen that it keeps to.
Button& BuildHouseBanner(Node& root, const HouseCampaign& campaign, Vec2 position);

}  // namespace mosaria

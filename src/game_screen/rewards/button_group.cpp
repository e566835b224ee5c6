/*
 * Hides the buttons and, after a delay, fades them in; the delay and the fade share one scope, so
 * resetting it stops whichever is running.
 */
#include "game_screen/rewards/button_group.h"

#include "platform/tween/tween.h"
#include "platform/ui/group.h"

namespace mosaria {
namespace {

constexpr float kDelay = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

void ButtonGroup::Reveal() {
    // Drops a reveal still under way, so a second call starts the wait afresh instead of running
    // two fades.
    Hide();
    CallAfter(revealing_, kDelay, [this] {
        Group* group = GetNode().SetActive(true).Get<Group>();
        // Cleared in the same step as the activation, so the buttons do not flash at full
        // strength.
        group->SetAlpha(0);
        TweenValue(revealing_, 0.0f, 1.0f, kFadeSeconds, [group](float alpha) { group->SetAlpha(alpha); });
    });
}

void ButtonGroup::Hide() {
    revealing_.Reset();
    GetNode().SetActive(false);
}

}  // namespace mosaria

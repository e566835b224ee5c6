/*
 * Plays diamonds bursting out and flying to a counter, while the number there climbs to the
 * balance already saved. Open starts ShowReward, which spawns and scatters the diamonds, then
 * starts Count and sends them off one after another; Count ends the show and continues the queue.
 * The routines run in playing_, which is reset before the diamonds are destroyed, because
 * ShowReward reaches into the list of them.
 */
#include "game_screen/rewards/reward_anim_popup.h"

#include <algorithm>
#include <cmath>

#include "game_screen/rewards/queued_popup.h"
#include "platform/core/random.h"
#include "platform/ui/text.h"
#include "services/media/play_sound.h"
#include "services/save/save_app_service.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {
namespace {

constexpr int kFewestDiamonds = 5;
constexpr int kMostDiamonds = 10;

// Distances are world units.
constexpr Vec2 kScatterMin{0.2f, -0.6f};
constexpr Vec2 kScatterMax{0.7f, 0.3f};
constexpr float kScatteredScale = 2;
constexpr float kScatterInterval = 0.05f;
constexpr float kScatterSeconds = 0.4f;
constexpr Vec2 kDrift{0, -0.2f};
constexpr float kDriftSeconds = 5;

constexpr float kFlightInterval = 0.1f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kRestSeconds = 0.2f;

}  // namespace

int FlyingDiamondCount(int addCount) {
    // A gain of 3 shows 5 diamonds, 7 shows 7 and 50 shows 10, so their number need not match the
    // gain.
    return std::clamp(addCount, kFewestDiamonds, kMostDiamonds);
}

void RewardAnimPopup::Open(OpenDataPtr openData) {
    const bool isPlaying = IsOpened();
    PopupMenu::Open(std::move(openData));
    const auto gain = OpenDataAs<RewardAnimOpenData>();
    if (!gain && isPlaying) return;  // A popup above this one has gone back.

    Stop();
    PlaySound("star_get");
    if (!gain || gain->awardType != RewardAnimOpenData::AwardType::Currency) {
        SkipInQueue(*this);
        return;
    }
    // The gain is in the balance already: with 130 saved and 30 added, the count starts at 100.
    startValue_ = SaveAppService::GetDiamand() - gain->addCount;
    numberOfItems_ = FlyingDiamondCount(gain->addCount);
    ShowCount(startValue_);
    Spawn(playing_, ShowReward());
}

void RewardAnimPopup::OnHidden() {
    PopupMenu::OnHidden();
    Stop();
}

void RewardAnimPopup::Stop() {
    playing_.Reset();
    for (const Handle<Node>& diamond : std::exchange(rewardList_, {}))
        if (diamond) diamond->Destroy();
}

Routine RewardAnimPopup::ShowReward() {
    std::vector<Tween> scatters;
    for (int i = 0; i < numberOfItems_; ++i) {
        Node& diamond = GetNode().AddChild("FlyingDiamond", rewardItemPrefab);
        rewardList_.emplace_back(&diamond);
        scatters.push_back(Scatter(diamond));
        co_await Seconds(kScatterInterval);
    }
    // Lets the last diamond, spawned one interval ago, finish its scattering too.
    co_await Seconds(kScatterSeconds);

    Spawn(playing_, Count());
    for (int i = 0; i < numberOfItems_; ++i)
        FlyToCounter(*rewardList_[i], scatters[i], static_cast<float>(i) * kFlightInterval);
}

// The drift of 5 s at the end only keeps a diamond moving until its flight. With 10 diamonds the
// last flight starts about 1.8 s after the first spawn, so the drift is cut short.
Tween RewardAnimPopup::Scatter(Node& diamond) {
    const Vec2 offset{GameRandom().Range(kScatterMin.x, kScatterMax.x),
                      GameRandom().Range(kScatterMin.y, kScatterMax.y)};
    const Vec2 spot = diamond.SetScale(0).WorldPosition() + offset;
    return Sequence(diamond)
        .Then(TweenWorldPosition(diamond, spot, kScatterSeconds).SetEase(Ease::InOutQuad))
        .With(TweenScale(diamond, kScatteredScale, kScatterSeconds).SetEase(Ease::InOutQuad))
        .Then(TweenWorldPosition(diamond, spot + kDrift, kDriftSeconds));
}

// The scatter is stopped only once the delay is over. It drives the same position as the flight
// and would pull against it.
void RewardAnimPopup::FlyToCounter(Node& diamond, Tween scatter, float delay) {
    const Vec2 target = (targetRectTrans ? *targetRectTrans : diamond).WorldPosition();
    Sequence(diamond)
        .Pause(delay)
        .Call([scatter]() mutable { scatter.Stop(); })
        .Then(TweenWorldPosition(diamond, target, kFlightSeconds))
        .With(TweenScale(diamond, 1.0f, kFlightSeconds))
        .Call([this, &diamond] {
            diamond.SetActive(false);
            if (arrival) arrival->PlayForward(true);
        });
}

// The number starts to climb as the first diamond lands, 0.5 s after the flights begin. With 10
// diamonds it climbs for 1 s, from 0.5 s to 1.5 s, and the last one lands at 1.4 s.
Routine RewardAnimPopup::Count() {
    co_await Seconds(kFlightSeconds);
    const float seconds = static_cast<float>(numberOfItems_) * kFlightInterval;
    // Taken from the balance anew and not from addCount, so the count ends on what is saved at
    // this moment.
    const double gain = SaveAppService::GetDiamand() - startValue_;
    TweenValue(playing_, 0.0f, 1.0f, seconds,
               [this, gain](float share) { ShowCount(startValue_ + static_cast<int>(std::lround(gain * share))); });
    co_await Seconds(seconds + kRestSeconds);
    Stop();
    CloseAndContinueQueue(*this);
}

void RewardAnimPopup::ShowCount(int count) {
    countText->SetText(std::to_string(count));
}

}  // namespace mosaria

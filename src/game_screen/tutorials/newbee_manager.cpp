/*
 * Runs the first-puzzle steps, keeping what is on screen apart from what is remembered. Starting a
 * step either sets a finger on a target or plays a looping demonstration with pieces; stopping it
 * clears the screen, and finishing it writes a preference. The finger is made a child of whatever
 * it points at, so it follows that node and must be taken back before the node is destroyed.
 */
#include "game_screen/tutorials/newbee_manager.h"

#include <ranges>

#include "game_screen/tutorials/finger.h"
#include "platform/io/preferences.h"
#include "platform/ui/group.h"

namespace mosaria {
namespace {

constexpr std::string_view kStepKeys[] = {"None", "Newbee_FirstOpenPictrue", "Newbee_FirstChoose", "Newbee_FirstPlay"};

/// When, in a round of the demonstration, the finger takes a piece, and how long it stays on it at the goal.
struct GlideTiming {
    float start;
    float hold;
};
// The first piece fades its finger in from 1 to 1.5, glides until 2.5, is held until 3 and fades
// the finger out by 3.5, just as the second starts. That one is done at 5.5, inside the round of
// 6.
constexpr GlideTiming kGlides[] = {{1, 0.5f}, {3.5f, 0}};
constexpr float kFadeSeconds = 0.5f;
constexpr float kGlideSeconds = 1;
constexpr float kRoundSeconds = 6;

std::string_view KeyOf(NewbeeStep step) {
    return kStepKeys[static_cast<int>(step)];
}

void PointAt(Node& finger, Node& target) {
    finger.SetParent(target, Node::Keep::Local);
    finger.SetAnchors(anchor::kCenter).SetAnchoredPosition({0, 0}).SetScale(1).SetActive(true);
}

}  // namespace

bool NewbeeManager::CheckNeedNewbeeStep(NewbeeStep step) const {
    return Prefs().GetInt(KeyOf(step)) == 0;
}

void NewbeeManager::StartNewbeeStep(const NewbeeStepData& data) {
    currentStep_ = data.step;
    if (data.step == NewbeeStep::Newbee_FirstPlay)
        PlayDemonstration(data);
    else if (data.step != NewbeeStep::None && data.stepTrans)
        PointAt(FingerOf(data.step), *data.stepTrans);
}

void NewbeeManager::FinishNewbeeStep(NewbeeStep step) {
    if (CheckNeedNewbeeStep(step)) Prefs().SetInt(KeyOf(step), 1);
}

void NewbeeManager::StopNewbeeStep(NewbeeStep step) {
    if (step != currentStep_ || step == NewbeeStep::None) return;
    currentStep_ = NewbeeStep::None;
    if (step == NewbeeStep::Newbee_FirstPlay)
        EndDemonstration();
    else
        PutFingerAway(step);
}

void NewbeeManager::CompleteNewbeeStep(NewbeeStep step) {
    // Stopping is ignored for a step that is not the current one, but the step is still recorded
    // as finished.
    StopNewbeeStep(step);
    FinishNewbeeStep(step);
}

Node& NewbeeManager::FingerOf(NewbeeStep step) {
    // Steps count from 1 and None has no finger, so None must not get this far: it would index
    // before the array.
    Handle<Node>& finger = fingers_[static_cast<int>(step) - 1];
    if (!finger) finger = &GetNode().AddChild("Finger").SetActive(false).Build(FingerPrefab);
    return *finger;
}

void NewbeeManager::PutFingerAway(NewbeeStep step) {
    FingerOf(step).SetActive(false).SetParent(GetNode(), Node::Keep::Local);
}

void NewbeeManager::PlayDemonstration(const NewbeeStepData& data) {
    EndDemonstration();
    step3GameObjects_ = data.stepObjects;
    Node& finger = FingerOf(NewbeeStep::Newbee_FirstPlay);
    // The finger rides on the gliding piece, so its own tapping is switched off.
    if (auto* tap = finger.Get<FingerTap>()) tap->SetEnabled(false);
    // AddGlide dereferences this Group, so it has to exist before the loop below.
    finger.GetOrAdd<Group>().SetAlpha(0);

    Sequence round(*this);
    // The shortest of the three lists decides, so a piece without a goal or a timing is left out.
    const std::size_t count = std::min({std::size(kGlides), data.stepObjects.size(), data.stepPositions.size()});
    for (std::size_t i = 0; i < count; ++i)
        if (const Handle<Node>& piece = data.stepObjects[i])
            AddGlide(round, kGlides[i].start, kGlides[i].hold, *piece, data.stepPositions[i], data.stepScales);
    round.At(kRoundSeconds, CallAfter(*this, 0, [this] {
                 for (const Handle<Node>& piece : step3GameObjects_)
                     if (piece) piece->SetActive(false);
             }));
    animSequence_ = round.SetLoops(Tween::kForever);
}

void NewbeeManager::AddGlide(Sequence& round, float start, float hold, Node& piece, Vec2 goal, Vec2 goalScale) {
    Node& finger = FingerOf(NewbeeStep::Newbee_FirstPlay);
    Group& fader = *finger.Get<Group>();
    const auto fade = [&fader](float from, float to) {
        return TweenValue(fader, from, to, kFadeSeconds, [&fader](float alpha) { fader.SetAlpha(alpha); });
    };
    // The start is captured once, while the round is being built, so each loop begins from the
    // same place. The goal comes in world coordinates and is converted for the piece's parent.
    const auto glide = [&piece, from = piece.LocalPosition(), to = piece.Parent()->ToLocal(goal),
                        fromScale = piece.Scale(), goalScale](float progress) {
        piece.SetLocalPosition(Lerp(from, to, progress)).SetScale(Lerp(fromScale, goalScale, progress));
    };
    const auto take = [this, &piece, glide] {
        // The last round left the piece at its goal, so it is put back before it is shown.
        glide(0);
        PointAt(FingerOf(NewbeeStep::Newbee_FirstPlay), piece.SetActive(true));
    };
    round.At(start, CallAfter(piece, 0, take))
        .At(start, fade(0, 1))
        .At(start + kFadeSeconds, TweenValue(piece, 0.0f, 1.0f, kGlideSeconds, glide).SetEase(Ease::InOutQuad))
        .At(start + kFadeSeconds + kGlideSeconds + hold, fade(1, 0));
}

void NewbeeManager::EndDemonstration() {
    animSequence_.Stop();
    // The finger may be a child of one of these pieces and would be destroyed with it, so it is
    // taken back first.
    PutFingerAway(NewbeeStep::Newbee_FirstPlay);
    for (const Handle<Node>& piece : step3GameObjects_ | std::views::reverse)
        if (piece) piece->Destroy();
    step3GameObjects_.clear();
}

}  // namespace mosaria

#pragma once

#include <array>
#include <vector>

#include "platform/scene/single_instance.h"
#include "platform/tween/tween.h"

namespace mosaria {

enum class NewbeeStep { None = 0, Newbee_FirstOpenPictrue = 1, Newbee_FirstChoose = 2, Newbee_FirstPlay = 3 };

struct NewbeeStepData {
    NewbeeStep step = NewbeeStep::None;
    /// What the finger points at, in the first two steps.
    Handle<Node> stepTrans;
    /// The demonstration's hidden pieces, which the manager takes over; where each goes, in the world; and the scale
    /// that they have there.
    std::vector<Handle<Node>> stepObjects;
    std::vector<Vec2> stepPositions;
    Vec2 stepScales{1};
};

/// Leads a new player to the first puzzle: a finger on a picture, a finger on Play, and pieces that glide from the tray
/// to their cells. A step that is stopped may be shown again; one that is finished is finished for good.
class NewbeeManager : public Component, public SingleInstance<NewbeeManager> {
public:
    /// It points at its node's centre. A FingerTap on that node moves it.
    Template FingerPrefab;

    bool CheckNeedNewbeeStep(NewbeeStep step) const;
    void StartNewbeeStep(const NewbeeStepData& data);
    void FinishNewbeeStep(NewbeeStep step);
    /// Does nothing unless it is the step that was started last.
    void StopNewbeeStep(NewbeeStep step);
    /// Stops and finishes it: the player has done what it shows.
    void CompleteNewbeeStep(NewbeeStep step);

private:
    void OnCreated() override { ClaimInstance(); }

    Node& FingerOf(NewbeeStep step);
    void PutFingerAway(NewbeeStep step);
    void PlayDemonstration(const NewbeeStepData& data);
    void AddGlide(Sequence& round, float start, float hold, Node& piece, Vec2 goal, Vec2 goalScale);
    void EndDemonstration();

    NewbeeStep currentStep_ = NewbeeStep::None;
    /// One for each step. A finger goes with the node that it points at, and is then made again.
    std::array<Handle<Node>, 3> fingers_;
    Tween animSequence_;
    std::vector<Handle<Node>> step3GameObjects_;
};

}  // namespace mosaria

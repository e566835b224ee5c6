#pragma once

#include <set>

#include "platform/scene/component.h"

namespace mosaria {

/// Adds up the time that a new player spends on puzzles, across runs, and reports each milestone of it once, as long
/// as the install is at most a day old.
class PlayTimeCounter : public Component {
public:
    /// Time counts only while this is set.
    bool isGameActive = false;

protected:
    void OnStart() override;
    void OnFrame(float seconds) override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnDestroyed() override;

private:
    void CheckMilestones();
    void SaveTotal() const;

    /// In seconds. A float would round a frame's time off by a percent within the hour.
    double totalPlayTime_ = 0;
    std::set<int> triggeredMilestones_;
    bool isLoaded_ = false;
};

}  // namespace mosaria

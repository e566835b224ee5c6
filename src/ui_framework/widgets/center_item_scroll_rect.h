#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/scroll_view.h"

namespace mosaria {

/// Beside a horizontal ScrollView: brings it to rest at the nearest of six evenly spaced positions.
class CenterItemScrollRect : public Component {
public:
    /// After a drag it snaps once the view is slower than this.
    float velocityThreshold = 100;

    /// The position nearest to a normalised one; a tie goes to the even index.
    static int NearestIndex(float normalizedPosition);
    void SetCenterItem(int index);

private:
    void OnCreated() override;
    void StopSnap();
    Routine SnapWhenSlow();

    ScrollView* scrollRect_ = nullptr;
    Tween glide_;
};

}  // namespace mosaria

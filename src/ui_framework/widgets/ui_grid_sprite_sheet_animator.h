#pragma once

#include "platform/scene/node.h"

namespace mosaria {

class RawImage;

/// Plays the cells of a grid, row by row, on the RawImage of its node.
class UIGridSpriteSheetAnimator : public Component {
public:
    int columns = 8;
    int rows = 7;
    /// 0 for every cell.
    int frames = 56;
    float fps = 40;
    bool loop = true;
    bool playOnEnable = true;
    bool originTopLeft = true;
    /// The node takes the pixel size of a cell.
    bool setNativeCellSize = true;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    void SetFrame(int frame);

private:
    void OnCreated() override;
    void OnShown() override { playing_ = playOnEnable && HasSheet(); }
    void OnFrame(float seconds) override;
    bool HasSheet() const;
    void Advance();

    RawImage* img_ = nullptr;
    int index_ = 0;
    float timer_ = 0;
    bool playing_ = true;
};

}  // namespace mosaria

#pragma once

#include <map>

#include "puzzle_engine/input/input_gesture_service.h"

namespace mosaria {

class PuzzlePieceCluster;
class PuzzlePieceInteraction;

/// The touch area of a wrapped cluster, whose pieces are too small to aim at in the tray: it hands a touch to the piece
/// nearest the finger.
class ClusterWrapperArea : public Component {
public:
    explicit ClusterWrapperArea(PuzzlePieceCluster& cluster);

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void HandleDown(const PointerFrame& frame);
    void HandleMove(const PointerFrame& frame);
    void HandleUp(const PointerFrame& frame);

    Handle<PuzzlePieceCluster> cluster_;
    Scope whileShown_;
    /// By finger.
    std::map<int, PuzzlePieceInteraction*> activeInteractions_;
};

}  // namespace mosaria

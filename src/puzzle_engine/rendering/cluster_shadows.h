#pragma once

#include <map>

#include "platform/tween/tween.h"
#include "platform/ui/image.h"

// One shadow for a whole cluster, as an alternative to those that its pieces cast. The game's own scene has none.

namespace mosaria {

class PuzzlePiece;
class PuzzlePieceCluster;

/// Shows the joint outline of the pieces that it is given, on the RawImage of its node, in that image's colour.
class BaseClusterShadowEffect : public Component {
public:
    /// Grows the texture and the node to the piece's bounding box, keeping what was drawn.
    void AddShadowForPuzzlePiece(const PuzzlePiece& piece);
    void Clear();

    /// What it covers of the grid, in cells.
    const Rect& Bounds() const { return bounds_; }

protected:
    void OnCreated() override;

    RawImage* image_ = nullptr;

private:
    Rect bounds_;
};

/// Fades in under a cluster that is picked up, and out when that is put down.
class DefaultClusterShadowEffect : public BaseClusterShadowEffect {
public:
    Color shadowColor = Color::Black().WithAlpha(0.3f);
    Vec2 shadowOffset{0, -12};

    /// `piece` is a member of the cluster.
    void OnClusterDrag(const PuzzlePiece& piece);
    void OnClusterDrop();

private:
    void FadeTo(float alpha);

    bool isDragged_ = false;
    Tween fade_;
};

/// Keeps one shadow for each cluster, as children of its node. Connect its two handlers to the pieces and the board.
class ClustersShadowEffectHandler : public Component {
public:
    /// Adds a BaseClusterShadowEffect to its node.
    Template shadowPrefab;

    void OnPieceJoinedCluster(const PuzzlePiece& piece);
    void OnClusterRemoved(const PuzzlePieceCluster& cluster);
    /// Null when it has none.
    BaseClusterShadowEffect* ShadowOf(const PuzzlePieceCluster& cluster) const;

private:
    std::map<const PuzzlePieceCluster*, Handle<BaseClusterShadowEffect>> shadows_;
};

}  // namespace mosaria

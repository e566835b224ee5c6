#pragma once

#include "platform/core/event.h"
#include "platform/scene/node.h"

namespace mosaria {

class Puzzle;
class PuzzlePanelInteraction;
class ScaleTween;

/// The board view: the node that holds the board and is scaled to fit it into the room above the tray, then panned and
/// zoomed. Its node also carries a PuzzlePanelInteraction and a ScaleTween.
class PuzzlePanel : public Component {
public:
    Puzzle* puzzle = nullptr;
    /// The room left around the fitted board, both sides together, in pieces.
    float extraPadding = 1;
    bool startZoomedOut = true;

    /// At most once a frame, when the view has moved or been zoomed.
    Event<Rect> OnWorldRectUpdated;
    Event<float> OnScaleUpdate;

    /// The fitted scale.
    float MiniZoom() const { return minZoom_; }
    float MaxZoom() const { return maxZoom_; }
    Rect WorldRect() const { return GetNode().WorldRect(); }
    /// As it was when last fitted.
    const Rect& OriginalWorldRect() const { return originalWorldRect_; }

    /// Ends panning and zooming, and zooms out to the whole picture.
    void PuzzleComplete();
    void ResetPuzzlePanelToStart();
    void ZoomPanel(float zoomValue) { OnScaleUpdate.Raise(zoomValue); }

    bool IsAllCornerPiecesOnBoard() const;
    void ShowAllNonCornerPiecesOnBoard(bool isShow);

protected:
    void OnCreated() override;
    void OnLateFrame(float seconds) override;

private:
    void Fit();
    void BeginPlay();
    void StopEnding();

    PuzzlePanelInteraction* puzzlePanelInteraction_ = nullptr;
    ScaleTween* scaleTween_ = nullptr;
    float minZoom_ = 1;
    float maxZoom_ = 0;
    Rect originalWorldRect_;
    Rect reportedWorldRect_;
    bool isComplete_ = false;
    Scope ending_;
};

}  // namespace mosaria

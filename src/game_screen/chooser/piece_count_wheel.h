#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/node.h"

namespace mosaria {

class Button;
class CenterItemScrollRect;
class ScrollView;

/// The chooser's row of piece counts, which slides under a magnifying window and comes to rest on one of them.
class PieceCountWheel : public Component {
public:
    /// The row that the player drags, and its enlarged twin in the window.
    ScrollView* smallScrollView = nullptr;
    ScrollView* bigScrollView = nullptr;
    CenterItemScrollRect* centerItemScrollRect = nullptr;
    /// One of each for every count: its place in the row, and the mark that shows while it is in the window.
    std::vector<Button*> items;
    std::vector<Node*> maskGroup;

    /// With the index of the count that has come into the window.
    Event<int> OnIndexChanged;

    /// The count in the window at a normalised scroll position, which may be beyond either end.
    static int IndexAt(float position);
    int Index() const { return lastShowIndex_ < 0 ? 0 : lastShowIndex_; }
    /// Glides there.
    void SetCenterItem(int index);

private:
    void OnCreated() override;
    void OnScrolled(float position);

    int lastShowIndex_ = -1;
};

/// Fills a node of kPieceCountWheelSize.
void BuildPieceCountWheel(Node& root);
inline constexpr Vec2 kPieceCountWheelSize{1085, 380};

}  // namespace mosaria

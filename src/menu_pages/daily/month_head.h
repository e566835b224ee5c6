#pragma once

#include "platform/core/event.h"
#include "platform/scene/node.h"

namespace mosaria {

class Button;
class Text;
struct DailyMonth;

/// A month's name and progress above its pictures, in the list or floating over it.
class MonthHead : public Component {
public:
    Button* button = nullptr;
    Text* nameText = nullptr;
    Text* descriptionText = nullptr;
    /// Upright while the month is expanded.
    Node* arrow = nullptr;

    /// With the index of the month's group.
    Event<int> OnClicked;

    /// The arrow turns when the month that it shows already is expanded or collapsed.
    void SetItemData(int groupIndex, const DailyMonth& month, bool expanded);
    int GroupIndex() const { return groupIndex_; }

private:
    void OnCreated() override;
    void OnHidden() override { groupIndex_ = -1; }

    int groupIndex_ = -1;
};

/// Sets its node's height, and hides what passes under it.
void BuildMonthHead(Node& root);

}  // namespace mosaria

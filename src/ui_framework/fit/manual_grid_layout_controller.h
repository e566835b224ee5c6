#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace mosaria {

/// A grid in a scroll view whose items are laid out at a base size and scaled to fill the device's number of columns.
class ManualGridLayoutController : public Component {
public:
    Node* scrollViewport = nullptr;
    Node* content = nullptr;
    Template itemTemplate;

    float baseItemWidth = 512;
    float baseItemHeight = 512;
    float horizontalSpacing = 24;
    float verticalSpacing = 32;
    float paddingTop = 32;
    float paddingBottom = 32;
    float paddingLeft = 32;
    float paddingRight = 32;

    /// Shows one item for each element and calls `bindAction(Node& item, element)`. Spare items are kept, hidden.
    template <class T, class Bind>
    void Build(const std::vector<T>& data, Bind bindAction) {
        if (!scrollViewport || !content || !itemTemplate) return;
        ShowItems(data.size());
        for (std::size_t i = 0; i < data.size(); ++i) bindAction(*activeItems_[i], data[i]);
        RefreshLayout();
    }
    void RefreshLayout();

    float CurrentScale() const { return currentScale_; }
    int CurrentColumnCount() const { return currentColumnCount_; }

private:
    void OnShown() override { RefreshLayout(); }
    void OnResized() override { RefreshLayout(); }
    void ShowItems(std::size_t count);
    float ScaleToFit(int columns) const;

    std::vector<Node*> activeItems_;
    float currentScale_ = 1;
    int currentColumnCount_ = 2;
};

}  // namespace mosaria

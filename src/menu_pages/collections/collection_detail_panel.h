#pragma once

#include <memory>

#include "model/collection_detail_open_data.h"
#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

class Button;
class CollectionDetailGridView;
class GemGroupItem;
class RawImage;

/// The page of one collection, where it is bought. Opened with a CollectionDetailOpenData.
class CollectionDetailPanel : public MenuOverlay {
public:
    CollectionDetailGridView* mGridView = nullptr;
    GemGroupItem* gemGroupItem = nullptr;
    /// May be null.
    Button* btnBuy = nullptr;
    Button* btnBack = nullptr;
    /// The cover, with a FitAspect on its node.
    RawImage* mListBG = nullptr;

    void Open(OpenDataPtr openData) override;
    void OnBuyCollectionClicked();
    static void OnClickBack();

private:
    void OnCreated() override;
    void OnShown() override;

    void UpdateView();
    void RequestCover();

    std::shared_ptr<const CollectionDetailOpenData> collection_;
    Scope coverRequest_;
};

void BuildCollectionDetailPanel(Node& root);

}  // namespace mosaria

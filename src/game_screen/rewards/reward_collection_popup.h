#pragma once

#include <optional>
#include <string_view>

#include "model/home_category_item_view_data.h"
#include "platform/core/routine.h"
#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Button;
class RawImage;
class Text;

/// Gives a new player one locked collection, once per install. It needs no record, and continues the popup queue also
/// when it finds nothing to give.
class RewardCollectionPopup : public PopupMenu {
public:
    static constexpr std::string_view RewardCollectionGiftClaimedKey = "RewardCollectionPopup_GiftClaimed";

    Text* tital = nullptr;
    Button* getButton = nullptr;
    RawImage* collectionCover = nullptr;
    /// Hidden until there is a collection to show; `spinner` stands in for it.
    Node* offer = nullptr;
    Node* spinner = nullptr;

    static bool HasClaimedLifetimeGift();

    void Open(OpenDataPtr openData) override;
    void OnGetButtonClicked();

private:
    void OnCreated() override;
    Routine FindGift();
    void Show(const HomeCategoryItemViewData& collection);

    std::optional<HomeCategoryItemViewData> rewardCollectionData_;
    Scope showing_;
};

void BuildRewardCollectionPopup(Node& root);

}  // namespace mosaria

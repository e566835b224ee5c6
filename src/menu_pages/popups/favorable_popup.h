#pragma once

#include <functional>
#include <vector>

#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Button;
class Text;

/// One star of the rating popup.
class FavorableStarItem : public Component {
public:
    Button* btn = nullptr;
    Node* starSelect = nullptr;

    /// A tap calls `action` with `index`.
    void Init(std::function<void(int)> action, int index);
    void SetSelect(bool select) { starSelect->SetActive(select); }
    bool GetIsSelect() const { return starSelect->IsActive(); }
};

/// Asks for one to five stars. Any rating ends the asking for good, and five stars lead to the store. Closing it
/// continues the popup queue.
class FavorablePopup : public PopupMenu {
public:
    std::vector<FavorableStarItem*> starItems;
    Button* btnOK = nullptr;
    /// The hints: first at the stars, then at the button.
    Node* starFinger = nullptr;
    Node* okFinger = nullptr;
    Text* tital = nullptr;

    void Open(OpenDataPtr openData) override;
    void OnClickCloseButton() override { CloseBtnClick(); }
    void CloseBtnClick();

    /// Selects that star, counted from 0, and those before it.
    void OnStarItemClicked(int star);
    int GetCurStars() const;
    void OnOkClicked();
    static void OpenStoreReviewPage();

private:
    void OnCreated() override;
};

void BuildFavorablePopup(Node& root);

}  // namespace mosaria

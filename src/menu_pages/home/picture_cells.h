#pragma once

#include "menu_pages/home/picture_loader.h"
#include "model/picture_item_view_data.h"
#include "platform/scene/node.h"

namespace mosaria {

class Text;

/// "37%". A puzzle that has been started shows at least "1%".
std::string ProgressLabel(float fraction);
/// The share of its pieces that are placed.
float ProgressOf(const PlayedPuzzleData& played);

/// One picture of a list, with its tags and the player's progress. A tap opens the piece-count chooser.
class BasePictureItemViewComponent : public Component {
public:
    RawImage* mPicture = nullptr;
    Node* mTagNew = nullptr;
    Node* mTagFree = nullptr;
    Node* mObjProgressGroup = nullptr;
    Node* mObjCompleteIcon = nullptr;
    Text* mProgress = nullptr;
    /// Shown while there is no picture; may be null.
    Node* mEmptyIcon = nullptr;

    /// Starts listening to the Button on its node.
    void Init();
    /// The picture fades in unless `showDelay` is 0. Given the same item again, only tags and progress are renewed.
    void SetItemData(PictureItemPtr itemData, float loadDelay, float showDelay);
    const PictureItemPtr& ItemData() const { return mItemData_; }

    void ResetTween() { loader_.StopFade(); }
    void Reset() { ResetTween(); }
    void EmptyIconHide();

protected:
    /// For what a subclass shows of the item.
    virtual void ShowView() {}

private:
    void ShowProgress();
    void SetPicture(bool fadeIn);
    void ShowPicture(TexturePtr texture, bool fadeIn);
    void OnPictureClicked();

    PictureItemPtr mItemData_;
    PictureLoader loader_;
};

using LibraryPictureItemComponent = BasePictureItemViewComponent;
using CollectionDetailPictureItemComponent = BasePictureItemViewComponent;

/// A cell that also shows its day of the month.
class DailyPictureItemComponent : public BasePictureItemViewComponent {
public:
    Text* mDate = nullptr;

private:
    void ShowView() override;
};

void BuildLibraryPictureItem(Node& root);
void BuildDailyPictureItem(Node& root);

}  // namespace mosaria

#pragma once

#include "model/picture_item_view_data.h"
#include "platform/scene/node.h"

namespace mosaria {

class Button;
class RawImage;

/// A picture on the end panel, which opens the chooser. It stays hidden until it has been given one.
class RecommendItem : public Component {
public:
    Button* button = nullptr;
    RawImage* mPicture = nullptr;
    /// Shown until the picture has arrived.
    Node* mEmptyIcon = nullptr;

    /// Keeps a copy that is marked as recommended.
    void SetItemData(const BasePictureItemViewData& itemData);
    /// Only for a picture that can be seen.
    void LogShowEvent() const;
    void OnPictureClicked();

private:
    void OnCreated() override;

    PictureItemPtr mItemData_;
    Scope loading_;
};

}  // namespace mosaria

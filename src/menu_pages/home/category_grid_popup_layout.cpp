#include "menu_pages/home/category_grid_popup.h"
#include "platform/ui/canvas.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

/// The card is at most half as high as the reference screen.
constexpr float kMaxChipsHeight = Canvas::kDefaultReference.y / 2 - metrics::kPopupTitleHeight - metrics::kPopupPadding;
/// Keeps the chips' rims clear of the clip.
constexpr float kRimRoom = 4;

/// Makes a scroll view as high as its content, and lets it scroll only beyond the limit.
class HugContent : public LayoutRule {
public:
    void Arrange() override {
        auto& view = *GetNode().Get<ScrollView>();
        const float wanted = view.Content().Size().y;
        GetNode().SetHeight(std::min(wanted, kMaxChipsHeight));
        view.canScroll = wanted > kMaxChipsHeight;
    }
};

}  // namespace

void BuildLibraryCategoryGridPopup(Node& root) {
    auto& popup = root.Add<LibraryCategoryGridPopup>();
    const PopupFrame frame = MakePopup(popup, {.title = "Categories"_loc, .closeButton = true});
    popup.backdropButton = &frame.backdrop.Add<Button>();

    const ScrollView& view = AddScrollView(frame.body, "Chips", Axis::Vertical, Sized({0, 0}));
    view.GetNode().Add<HugContent>();
    popup.itemRoot = &MakeCategoryChipGrid(view.Content());
    view.Content().Get<Layout>()->padding = Insets::All(kRimRoom);
}

}  // namespace mosaria

/*
 * Builds the nodes of the library cell and the daily cell and stores them in the component's
 * fields. Both go through BuildCell, whose returned face lets the daily cell lay its day label on
 * top. Tags and progress begin hidden, and SetItemData later shows those that apply. The Button
 * goes on the cell's own node, where Init looks for it.
 */
#include "menu_pages/home/picture_cells.h"
#include "menu_pages/home/picture_overlays.h"

namespace mosaria {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr Vec2 kProgressSize{136, kBadgeHeight};
constexpr float kDoneSize = 80;
constexpr float kDoneRim = 5;
constexpr float kDoneIconSize = 46;
constexpr float kDaySize = 96;
constexpr float kDayRadius = 24;

Node& AddTag(Node& face, std::string name, TextKey text, Color fill) {
    Node& tag = AddBadge(face, std::move(name), anchor::kTopLeft, fill);
    AddBadgeLabel(tag, text);
    return tag.SetActive(false);
}

void AddProgress(BasePictureItemViewComponent& cell, Node& face) {
    Node& group = AddNode(face, "Progress", Filling(Insets::All(kBadgeInset))).SetActive(false);
    cell.mObjProgressGroup = &group;

    // The pill is on the label's node, so that they are hidden together.
    Node& pill =
        AddShape(group, "Percent", kBadgeShade, kFullyRounded, At(anchor::kTopRight, {0, 0}, kProgressSize)).GetNode();
    cell.mProgress = &pill.Add<Text>("", kBadgeText);

    // Takes the same corner as the percentage; ShowProgress shows one or the other.
    Node& done = AddShape(group, "Done", palette::kCard, kFullyRounded, At(anchor::kTopRight, {0, 0}, Vec2(kDoneSize)))
                     .GetNode();
    // Inset by 5 on each side, the disc is 70 across and leaves a rim of the card colour.
    AddShape(done, "Disc", palette::kAccent, kFullyRounded, Filling(Insets::All(kDoneRim)));
    AddIcon(done, "Check", "check", palette::kCard, Sized(Vec2(kDoneIconSize)));
    cell.mObjCompleteIcon = &done;
}

/// Gives the face.
Node& BuildCell(BasePictureItemViewComponent& cell) {
    Node& root = cell.GetNode();
    root.Add<Button>();
    const PictureFrame frame =
        AddPictureFrame(root, "Face", Filling(), metrics::kCardRadius, palette::kThumbnailPlaceholder);
    // The face shrinks under a press, while the root that holds the Button keeps its size.
    AddPressEffect(root, frame.root, kPressedScale);
    cell.mPicture = &frame.picture;
    // The frame's own placeholder serves as the empty icon, which the cell shows until a texture
    // arrives.
    cell.mEmptyIcon = frame.root.FindChild("Placeholder");
    cell.mTagNew = &AddTag(frame.root, "New", "NEW"_loc, palette::kStar);
    cell.mTagFree = &AddTag(frame.root, "Free", "FREE"_loc, palette::kAccent);
    AddProgress(cell, frame.root);
    return frame.root;
}

}  // namespace

void BuildLibraryPictureItem(Node& root) {
    BuildCell(root.Add<LibraryPictureItemComponent>());
}

void BuildDailyPictureItem(Node& root) {
    auto& cell = root.Add<DailyPictureItemComponent>();
    // BuildCell runs first, as the argument, so the face exists before the leaf is added to it.
    const Image& leaf = AddShape(BuildCell(cell), "Day", palette::kCard.WithAlpha(0.94f), kDayRadius,
                                 At(anchor::kBottomLeft, Vec2(kBadgeInset), Vec2(kDaySize)));
    // Left empty here, since ShowView writes the day.
    cell.mDate = &AddLabel(leaf.GetNode(), "Label", {}, text_style::kButton, Filling());
}

}  // namespace mosaria

/*
 * Reads the saved puzzles or collections for the chosen toggle and feeds them to a virtual list.
 * Each refresh rebuilds the items, sets the empty messages and the row count, and the list then
 * calls back for the rows it needs. The toggles, the view's showing and a change of columns all
 * lead to the same refresh, which does nothing until InitView has run.
 */
#include "menu_pages/my_puzzles/my_puzzles_scroll_view.h"

#include <ranges>

#include "menu_pages/home/collection_card.h"
#include "menu_pages/home/picture_columns.h"
#include "menu_pages/home/picture_rows.h"
#include "platform/ui/toggle.h"
#include "platform/ui/virtual_list.h"
#include "services/save/save_app_service.h"
#include "ui_framework/fit/fit_utils.h"

namespace mosaria {

void MyPuzzlesScrollView::OnCreated() {
    for (Toggle* toggle : {progressImageToggle, finishImageToggle, collectionToggle}) {
        toggle->OnValueChanged.Subscribe(*this, [this](bool isOn) {
            // Switching changes two toggles; only the one turned on refreshes, so the records are
            // read once.
            if (isOn) RefreshListView();
        });
    }
    FollowPictureColumns(*this, std::bind_front(&MyPuzzlesScrollView::OnColumnsChanged, this));
}

void MyPuzzlesScrollView::InitView() {
    if (mLoopListView->IsInitialized()) return;
    // Starts with no rows, as nothing has been read yet. The refresh below must come after, since
    // it returns early on an uninitialized list.
    mLoopListView->Initialize(0, std::bind_front(&MyPuzzlesScrollView::ProvideRow, this));
    RefreshListView();
}

void MyPuzzlesScrollView::RefreshListView() {
    if (!mLoopListView->IsInitialized()) return;
    ReadAppRecord();
    // One of the two is empty, so the sum is the row count of the list being shown.
    const int count = PictureRowCount(pictures_.size()) + static_cast<int>(collections_.size());
    objPuzzleEmptyTip->SetActive(count == 0 && progressImageToggle->IsOn());
    objFinishEmptyTip->SetActive(count == 0 && finishImageToggle->IsOn());
    objCollectionEmptyTip->SetActive(count == 0 && collectionToggle->IsOn());
    mLoopListView->SetCount(count);
    mLoopListView->Refresh();
}

void MyPuzzlesScrollView::ReadAppRecord() {
    pictures_.clear();
    collections_.clear();
    if (collectionToggle->IsOn()) {
        const std::vector<UnlockedCategoryData> unlocked = SaveAppService::GetUnlockCollectionsDataList();
        // Runs backwards to put the newest first, yet passes on the index in the saved order. The
        // signed counter starts at -1 for an empty list, so the loop is skipped.
        for (int index = static_cast<int>(unlocked.size()) - 1; index >= 0; --index)
            collections_.emplace_back().Init(index, unlocked[index].GetCategoryItem());
        return;
    }
    const std::vector<PlayedPuzzleData> games = finishImageToggle->IsOn() ? SaveAppService::GetFinishedGameDataList()
                                                                          : SaveAppService::GetProgressGameDataList();
    for (const PlayedPuzzleData& game : games | std::views::reverse)
        pictures_.push_back(MakePictureItem<MyPuzzleHistoryItemData>(game));
}

// Keeps the player's place when the columns change: row 6 of two columns starts at picture 12,
// which is in row 4 of three columns. Collections have one card to a row and need no change.
void MyPuzzlesScrollView::OnColumnsChanged(int formerColumns) {
    if (pictures_.empty()) return;
    const int topPicture = mLoopListView->NearestRow() * formerColumns;
    RefreshListView();
    mLoopListView->MoveToRow(topPicture / FitUtils::PicCount());
}

// The row's template depends on which vector is filled, and the component found on the row then
// tells which data to give it.
ListRow* MyPuzzlesScrollView::ProvideRow(VirtualList& list, int index) {
    ListRow& row = list.NewRow(collections_.empty() ? kPicturesRow : kCardRow);
    if (auto* card = row.GetNode().Get<CollectionsPictureItemComponent>())
        card->SetItemData(collections_[index]);
    else
        row.GetNode().Get<LibraryPictureItemList>()->ShowRow(pictures_, index, PictureItemList::Fade::Always);
    return &row;
}

}  // namespace mosaria

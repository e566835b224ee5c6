#pragma once

#include "menu_pages/home/categories.h"
#include "platform/ui/virtual_list.h"

namespace mosaria {

class Button;
class HomeTreeScrollView;

/// The feed's row of category chips. Its content can be moved out of the row, to stay at the top of the view.
class MainStickyHeadCategoryList : public Component {
public:
    static constexpr char kChipTemplate[] = "ItemPrefab";

    Node* content = nullptr;
    VirtualList* mLoopListView = nullptr;
    Button* expendButton = nullptr;

    Event<const HomeCategoryItemViewData&> OnCategoryClicked;

    /// Shows the list of the last run until the server has given this run's.
    void Init(const HomeTreeScrollView& feed);
    /// Asks the server, unless it has answered in this run or is being asked.
    void RefreshDataIfNeeded();

    void SetSelectItem(int categoryId);
    /// Brings that chip to the start of the bar.
    void MoveToSelectItemPos(int categoryId);

    bool IsContentInList() const { return content->Parent() == &GetNode(); }
    void MoveContentToPos(Node& target);
    void MoveContentBack() { MoveContentToPos(GetNode()); }

private:
    void OnShown() override;
    Routine RequestCategoryListData();
    void SetData(const CategoryItemListResponse& answer);
    ListRow* ProvideChip(VirtualList& list, int index);
    const HomeCategoryItemViewData* FindCategory(int categoryId) const;

    const HomeTreeScrollView* homeTreeScrollView_ = nullptr;
    CategoryList categories_;
    int mCurrentSelectItemId_ = 0;
    RoutineHandle request_;
};

inline constexpr float kCategoryBarHeight = 164;
void BuildCategoryBar(Node& root);

}  // namespace mosaria

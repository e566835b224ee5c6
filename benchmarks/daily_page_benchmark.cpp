/*
 * Times one step of the app while the daily page scrolls, with a cache file that covers a chosen
 * number of months. The cache is written and the server address replaced before the tap that opens
 * the page.
 */
#include <benchmark/benchmark.h>

#include "menu_pages/daily/daily_tree_scroll_view.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/ui/virtual_list.h"
#include "player/player.h"
#include "services/content/content_server.h"
#include "services/media/collections_list_manager.h"
#include "support/daily_entries.h"

namespace mosaria {
namespace {

/// One frame of a fast scroll through the middle of the real daily page, filled from a cache of so many months.
void DailyPageScrollingFrame(benchmark::State& state) {
    constexpr float kStep = 40;
    constexpr int kStepsEachWay = 250;
    Player player;
    // Counts back from the first of this month: with 3, a run on any day in May starts at 1
    // February.
    const Date first = Today().year() / Today().month() / 1 - std::chrono::months(state.range(0));
    const std::string picture = CollectionsListManager::Instance().GetCollectionData().at(0).PictureURL();
    const DailyItemListResponse cache{.Data = DailyEntriesOf(first, Today(), picture)};
    if (!WriteJsonFile(DataFolder() / "daily_cache.json", cache, JsonForm::Stored))
        return state.SkipWithError("The cache could not be written");
    PerRun<ContentServer>().url = "http://127.0.0.1:1";

    VirtualList& list = *player.TapNode("DailyToggle").Wait(1).WaitFor<DailyTreeScrollView>().mLoopListView;
    list.MoveToRow(list.Count() / 2);
    int frame = 0;
    for (auto _ : state) {
        // Frames 0 to 249 add 40 and frames 250 to 499 take it off again, so the list swings over
        // the same stretch.
        list.Scroll().SetScrolled(list.Scroll().Scrolled() + (frame++ / kStepsEachWay % 2 == 0 ? kStep : -kStep));
        player.Host().Step();
    }
    state.counters["rows"] = list.Count();
}
BENCHMARK(DailyPageScrollingFrame)->ArgName("months")->Arg(3)->Arg(84)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mosaria

/*
 * Fills the splash's time with work: after a short delay it requests the picture lists, rehearses
 * the puzzle drawing and runs the progress bar. The routines report back through flags on the
 * panel, and `OnFrame` watches these to decide when to load the main scene. The bar shows time
 * passing, not the progress of the requests.
 */
#include "ads_analytics/startup/splash_panel.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/scene/stage.h"
#include "platform/tween/tween.h"
#include "platform/ui/group.h"
#include "platform/ui/slider.h"
#include "puzzle_engine/rendering/puzzle_rehearsal.h"
#include "services/content/net_data_manager.h"
#include "services/media/category_picture_cache.h"
#include "services/media/collections_list_manager.h"
#include "services/media/feed_page.h"
#include "services/progress/journey_data_manager.h"

namespace mosaria {
namespace {

constexpr float kRequestDelay = 1;
constexpr float kBarFadeSeconds = 0.5f;
/// Counted from the splash's creation.
constexpr double kLongestWait = 5;

struct FillStep {
    float value;
    float seconds;
};
// The bar reaches 70% in 1.3 seconds and is full 0.7 seconds later. With the delay and the fade
// before it, that makes about 3.5 seconds at the least.
constexpr FillStep kFillSteps[] = {{0.7f, 1.3f}, {1, 0.7f}};

}  // namespace

void SplashPanel::OnStart() {
    StartRoutine(Preload());
}

void SplashPanel::OnFrame(float seconds) {
    curTime_ += seconds;
    // The bar must be full even when the lists are early or the longest wait is over.
    // `isLoadingScene_` keeps later frames from loading the scene again.
    if (!isAnimFinish_ || isLoadingScene_) return;
    const bool haveListsArrived = isForYouLoad_ && isNewLoad_ && isCategoryListLoad_;
    // A failed request leaves its flag unset, so the splash then stays until the five seconds are
    // up and goes on without that list.
    if (!haveListsArrived && curTime_ < kLongestWait) return;
    Stage::Current().LoadScene(kMainSceneName);
    isLoadingScene_ = true;
}

Routine SplashPanel::Preload() {
    co_await Seconds(kRequestDelay);
    RequestLists();
    // The logo has landed and the bar is yet to come, so the first pause does not show.
    Spawn(*this, PrepareDrawing());

    Node& bar = sliderProgress->GetNode();
    TweenAlpha(*bar.Get<Group>(), 1, kBarFadeSeconds);
    bar.SetActive(true);
    sliderProgress->SetValue(0);
    co_await Seconds(kBarFadeSeconds);
    co_await FillBar();
}

void SplashPanel::RequestLists() {
    Spawn(*this, LoadFirstPage(CategoryPictureCache::ForYouCategoryId, "For You", &isForYouLoad_));
    Spawn(*this, LoadFirstPage(CategoryPictureCache::NewCategoryId, "New", &isNewLoad_));
    Spawn(*this, LoadCategoryList());
    // Their managers hold these answers whenever they arrive.
    Spawn(RunOwner(), CollectionsListManager::Instance().FetchCollectionsListAsync());
    JourneyDataManager::Instance().GetJourneyPopupData();
}

// The rehearsal starts only after the mipmap preparation has finished.
Routine SplashPanel::PrepareDrawing() {
    co_await PrepareMipmapBuilding();
    co_await RehearsePuzzleDrawing(GetNode());
}

Routine SplashPanel::FillBar() {
    for (const FillStep& step : kFillSteps) {
        TweenProperty(*sliderProgress, &Slider::Value, &Slider::SetValue, step.value, step.seconds)
            .SetEase(Ease::InOutSine);
        // The tween runs by itself, so the routine waits out the same time before it starts the
        // next step or declares the bar finished.
        co_await Seconds(step.seconds);
    }
    isAnimFinish_ = true;
}

// The name is taken by value because the routine outlives the call, and a reference to the
// caller's temporary would dangle at the first wait. `isLoaded` points to the panel's flag for
// this list.
Routine SplashPanel::LoadFirstPage(int categoryId, std::string categoryName, bool* isLoaded) {
    auto answer = co_await NetDataManager::Instance().GetCategoryPictureList(categoryId, 1, kFeedPageSize);
    if (!answer.ok) {
        LogError("Failed to get category picture list for category {}: {}", categoryId, answer.message);
        co_return;
    }
    // An answer without rows leaves the flag unset, whereas an empty list of rows counts as
    // loaded.
    if (!answer.data || !answer.data->Rows) co_return;

    auto items = FeedItems(*std::move(answer.data->Rows), categoryId, categoryName);
    // The cache is filled before the flag is set, so the flag tells `OnFrame` that the page is
    // already there.
    CategoryPictureCache::Instance().Set(categoryId, std::move(items), 1, kFeedPageSize,
                                         static_cast<int>(answer.data->Total), false);
    *isLoaded = true;
}

Routine SplashPanel::LoadCategoryList() {
    auto answer = co_await NetDataManager::Instance().GetCategoryList(APIPath::GetCategoryList);
    if (!answer.ok || !answer.data) co_return;
    CategoryPictureCache::Instance().SetCategoryItemListResponse(*std::move(answer.data));
    isCategoryListLoad_ = true;
}

}  // namespace mosaria

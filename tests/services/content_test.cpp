/*
 * Checks the content services against a scripted loopback server: what the requests carry, how
 * answers and failures are read, and what the caches keep. CallAll runs the six list calls in a
 * fixed order, and the expected lists of requests and outcomes rely on that order. The later tests
 * drive the caches directly and restart the app or compare files byte for byte, to see what was
 * really stored.
 */
#include <future>

#include <gmock/gmock.h>

#include "content_fixture.h"
#include "platform/io/files.h"
#include "services/media/category_picture_cache.h"
#include "services/media/collections_list_manager.h"

namespace mosaria {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class Content : public ContentFixture {
protected:
    /// Makes the six list calls, and gives "ok" or "failed: " and the message for each.
    std::vector<std::string> CallAll() {
        std::vector<std::string> outcomes;
        const auto call = [&](auto task) {
            const auto result = app.Await(std::move(task));
            // A failed call must not hand out data, not even a part of it.
            EXPECT_TRUE(result.ok || !result.data);
            outcomes.push_back(result.ok ? "ok" : "failed: " + result.message);
        };
        call(Net().GetCategoryList(APIPath::GetCategoryList));
        call(Net().GetCategoryPictureList(235, 2, 60));
        call(Net().GetDailyItemsList("2020-01-01", "2026-06-15"));
        call(Net().GetHomeBannerDataList("2026-06-15"));
        call(Net().GetJourneyData());
        call(Net().GetJourneyPopupData());
        return outcomes;
    }

    static std::vector<PictureItemPtr> Page(int count) {
        // The vector repeats one and the same item, so the cache has to count entries and not
        // distinct codes.
        return std::vector(count, MakePictureItem(CategoryPictureItemData{{.Code = "c", .CategoryId = 238}}));
    }
};

TEST_F(Content, RequestsCarryTheirPathsBodiesAndHeaders) {
    server.AnswerWith("{}");
    EXPECT_THAT(CallAll(), Each("ok"));
    std::vector<std::string> lines;
    for (const auto& request : server.Requests()) {
        lines.push_back(request.method + " " + request.path + " " + request.body);
        EXPECT_EQ(request.get_header_value("appid"), "12");
        EXPECT_THAT(request.get_header_value("lang"), StartsWith("en"));
        EXPECT_EQ(request.get_header_value("Content-Type"),
                  request.body.empty() ? "" : "application/json;charset=utf-8");
    }
    EXPECT_THAT(lines,
                ElementsAre("GET /app-api/api/category/list ",
                            R"(POST /app-api/api/item/list {"categoryId":235,"pageNum":2,"pageSize":60})",
                            R"(POST /app-api/api/item/daily/list {"startTime":"2020-01-01","endTime":"2026-06-15"})",
                            R"(POST /app-api/api/banner/home {"date":"2026-06-15"})", "GET /app-api/api/travel/info ",
                            "GET /app-api/api/travel/baseInfo "));
}

TEST_F(Content, AnswersAreReadInAnyLetterCaseAndNullFitsOnlyOptionalNumbers) {
    // One answer serves both calls: the page reads "rows" and the journey reads "data". The code
    // of 500 in the body does not make a call fail, and the unknown field "more" is ignored.
    server.AnswerWith(R"({"CODE":500,"Total":1,"rows":[{"Id":null,"code":"a","more":1}],"data":{"JOURNEYID":4}})");
    EXPECT_EQ(app.Await(Net().GetCategoryPictureList(1, 1, 60)).data.value().Rows.value().at(0).Code, "a");
    EXPECT_EQ(app.Await(Net().GetJourneyData()).data.value().journeyId, 4);
    // Unlike the item's "Id" above, the total is not optional, so null makes the whole call fail.
    server.AnswerWith(R"({"total":null})");
    EXPECT_FALSE(app.Await(Net().GetCategoryPictureList(1, 1, 60)).ok);
}

TEST_F(Content, EveryCallEndsInAFailureWhenTheServerMisbehaves) {
    const std::string plain = "failed: Request failed";
    server.AnswerWith("");
    EXPECT_THAT(CallAll(), ElementsAre("failed: Empty response", plain, plain, plain, plain, plain));
    server.AnswerWith("{}", 500);
    const std::string status = "failed: HTTP status 500";
    EXPECT_THAT(CallAll(), ElementsAre(status, status, plain, plain, status, status));
    EXPECT_EQ(app.Logged().Count("Request failed with exception: "), 5);

    server.AnswerWith("<html>\xFF");
    EXPECT_THAT(CallAll(), Each(StartsWith("failed")));
    // Half of these four characters is "{}", which is valid JSON by itself. The call can fail only
    // because the transfer broke off, not because of the text.
    server.AnswerWithHalfOf("{}  ");
    EXPECT_THAT(CallAll(), Each(StartsWith("failed")));

    std::promise<void> release;
    // A shared future lets every stalled handler wait for the same release. It must be set before
    // the server stops, or the handlers would still be waiting.
    server.AnswerWith([stall = release.get_future().share()](auto&, auto&) { stall.wait(); });
    // Connects again with a short stall limit, so that each of the six calls gives up quickly.
    Connect({.stallTime = std::chrono::milliseconds(20)});
    EXPECT_THAT(CallAll(), Each(StartsWith("failed")));
    release.set_value();
    server.Stop();
    EXPECT_THAT(CallAll(), Each(StartsWith("failed")));
}

TEST_F(Content, PagesAreAppendedOnceAndOutliveTheRun) {
    // A pointer, because the instance has to be fetched again after the restart.
    auto* cache = &CategoryPictureCache::Instance();
    // An empty page leaves no entry behind, even though a total of 121 comes with it.
    cache->Set(238, {}, 1, 60, 121, false);
    EXPECT_EQ(cache->TryGet(238), nullptr);
    // The repeated page 2 is not added again, so 120 items make two pages of 60, one item short of
    // the total of 121.
    for (const int page : {1, 2, 2}) cache->Set(238, Page(60), page, 60, 121, false);
    EXPECT_EQ(cache->GetCurPage(238, 60), 2);
    EXPECT_FALSE(cache->IsTotalData(238));
    // The last item arrives with a total of 999, but the 121 given at first stays, as the file
    // shows. That makes the category complete after the restart, with 121 items counted as three
    // pages.
    cache->Set(238, Page(1), 3, 60, 999, false);
    cache->Set(235, Page(1), 1, 60, 0, false);
    EXPECT_THAT(*ReadFile(app.Folder() / "category_238_cache.json"),
                StartsWith("{\n  \"categoryId\": 238,\n  \"totalCount\": 121,\n  \"dataList\": [\n    {\n"));

    // The broken file is skipped while loading, so the log counts just the categories 238 and 235.
    app.Restart([&] { ASSERT_TRUE(WriteFile(app.Folder() / "category_1_cache.json", "{")); });
    cache = &CategoryPictureCache::Instance();
    EXPECT_EQ(app.Logged().Count("共 2 个分类"), 1);
    EXPECT_EQ(cache->GetCurPage(238, 60), 3);
    EXPECT_EQ(cache->TryGet(238)->back()->CategoryID(), 238);
    EXPECT_TRUE(cache->IsTotalData(238));
    EXPECT_FALSE(cache->IsTotalData(235));

    // Recovering replaces the 121 stored items by these five instead of adding to them.
    cache->Set(238, Page(5), 1, 60, 5, /*recover=*/true);
    EXPECT_EQ(cache->TryGet(238)->size(), 5u);
    // Clearing reaches the stored files too, or the restart would bring the category back.
    cache->Clear();
    app.Restart();
    EXPECT_EQ(CategoryPictureCache::Instance().TryGet(238), nullptr);
}

TEST_F(Content, AnAnswerWithoutItsListNeverReplacesTheCachedCategories) {
    constexpr std::string_view kStored = R"({
  "code": 200,
  "data": [
    {
      "count": 8,
      "desc": null,
      "diamand": 0,
      "categoryId": 238,
      "isUnlock": 1,
      "name": "For You",
      "picUrl": "u",
      "sort": 2
    }
  ],
  "msg": "ok"
})";
    const auto file = app.Folder() / "category_list_cache.json";
    ASSERT_TRUE(WriteFile(file, kStored));
    CategoryPictureCache& cache = CategoryPictureCache::Instance();
    // This response has no list, so the stored one must survive it.
    cache.SetCategoryItemListResponse({.Code = 500});
    const CategoryItemListResponse kept = cache.GetCategoryItemListResponse().value();
    // With the file gone, the comparison below can pass only if the kept response is written anew,
    // with the same bytes down to the null and the order of the fields.
    ASSERT_TRUE(RemoveFile(file));
    cache.SetCategoryItemListResponse(kept);
    EXPECT_EQ(*ReadFile(file), kStored);
}

TEST_F(Content, CollectionsAreFetchedOnceEvenWhenTheirFirstCallerGoes) {
    CollectionsListManager& collections = CollectionsListManager::Instance();
    server.AnswerWith("{}");
    // An answer without a list does not count as fetched, so the next call asks the server again.
    EXPECT_FALSE(app.Await(collections.FetchCollectionsListAsync()));

    server.AnswerWith(R"({"data":[{"categoryId":5,"diamand":1},{"categoryId":4}]})");
    {
        // The first fetch belongs to `splash`, which goes at the end of this block. A second call
        // made meanwhile gives false and sends nothing, and the list must still arrive without its
        // owner.
        const Owner splash;
        Spawn(splash, collections.FetchCollectionsListAsync());
        EXPECT_FALSE(app.Await(collections.FetchCollectionsListAsync()));
    }
    ASSERT_TRUE(app->WaitUntil([&] { return collections.GetCollectionData().size() == 2; }));
    EXPECT_TRUE(app.Await(collections.FetchCollectionsListAsync()));
    EXPECT_EQ(collections.GetCollectionData()[0].GetDiamandCount(), 150);
    EXPECT_EQ(collections.GetCollectionData()[1].index, 1);
    // One request brought the empty answer and one the list. The call made after the list had
    // arrived was met without a third.
    EXPECT_EQ(server.Requests().size(), 2u);
}

}  // namespace
}  // namespace mosaria

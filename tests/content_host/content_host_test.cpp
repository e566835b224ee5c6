/*
 * Runs the content host on a loopback port and checks what it serves, mostly over real HTTP. The
 * fixture gives the host a stepped clock, so tests can move the date and ask again. Its helpers
 * build on each other: Get and Post fetch, Read turns an answer into a record, and List, Page,
 * Pictures, Daily and Journey name the requests. Picture addresses carry the public origin, which
 * Download strips before asking the local host. The last two tests use no fixture: one starts and
 * stops hosts repeatedly, the other inspects the catalogue directly.
 */
#include "content_host/content_host.h"

#include <set>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "content_host/catalogue.h"
#include "model/api_path.h"
#include "model/journey_records.h"
#include "platform/io/bitmap.h"
#include "platform/io/http.h"
#include "platform/io/json.h"
#include "platform/io/resources.h"

namespace mosaria {
namespace {

using namespace std::chrono;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kForYou = 238;
constexpr int kNew = 235;
constexpr double kDay = 24 * 3600;

template <class Record>
Record Read(const httplib::Result& answer) {
    // Throwing ends the test at once, where a failed expectation would go on to parse a body that
    // is not there.
    if (!answer || answer->status != 200) throw std::runtime_error("The host gave no answer");
    return *FromJson<Record>(answer->body, JsonForm::Live);
}

// Keeps the order of the rows, which the paging and rotation tests compare.
std::vector<std::string> Codes(const std::vector<CategoryPictureItemData>& rows) {
    std::vector<std::string> codes;
    for (const auto& row : rows) codes.push_back(row.Code);
    return codes;
}

class ContentHostTest : public testing::Test {
protected:
    httplib::Result Get(std::string_view path, const std::string& language = "en") {
        httplib::Client client("127.0.0.1", host.Port());
        // Sends the path exactly as written. Otherwise the client would encode it again, and
        // escapes such as %2e would not reach the host in the form under test.
        client.set_url_encode(false);
        return client.Get(std::string(path), {{"lang", language}});
    }
    httplib::Result Post(std::string_view path, const std::string& body) {
        return httplib::Client("127.0.0.1", host.Port()).Post(std::string(path), body, "application/json");
    }
    httplib::Result Download(const std::string& url) {
        EXPECT_TRUE(url.starts_with(kContentHostOrigin)) << url;
        return Get(url.substr(kContentHostOrigin.size()));
    }
    Vec2i SizeOf(const std::string& url) {
        const auto bitmap = DecodeImage(Download(url)->body);
        // A body that is no picture, such as that of an error answer, gives a size of zero, so the
        // comparison fails instead of the test crashing.
        return bitmap ? bitmap->size : Vec2i(0);
    }

    std::vector<CategoryItemData> List(std::string_view path, const std::string& language = "en") {
        return Read<CategoryItemListResponse>(Get(path, language)).Data.value();
    }
    CategoryPictureItemListResponse Page(std::int64_t category, std::int64_t number, std::int64_t size) {
        const CategoryPictureItemListRequest request{category, number, size};
        return Read<CategoryPictureItemListResponse>(
            Post(APIPath::GetCategoryPictureList, ToJson(request, JsonForm::Live)));
    }
    // Takes the whole category as one page. A category of more than 1000 pictures would be cut off
    // here.
    std::vector<CategoryPictureItemData> Pictures(int category) { return Page(category, 1, 1000).Rows.value(); }
    std::vector<DailyMonthListData> Daily(const std::string& first, const std::string& last) {
        const DailyItemsListRequest request{first, last};
        return Read<DailyItemListResponse>(Post(APIPath::GetDailyPictureList, ToJson(request, JsonForm::Live)))
            .Data.value();
    }
    JourneyData Journey() { return Read<JourneyDataResponse>(Get(APIPath::GetJourneyData)).data.value(); }

    /// Noon of 15 January 2025, in whatever time zone the test runs.
    static Instant Start() {
        const Instant noon = sys_days(2025y / January / 15) + 12h;
        // Treats the noon above as local time and converts it to UTC. With an offset of +8 hours
        // the result is 04:00 UTC, which clocks in that zone show as 12:00.
        return noon - SystemClock().UtcOffset(noon);
    }

    // Declared before the host, whose callback reads it, so the clock is still there until the
    // host has stopped.
    SteppedClock clock{Start()};
    ContentHost host{[this] { return clock.Now(); }};
};

TEST_F(ContentHostTest, ListsHoldWhatTheyAnnounceAndCollectionsShareNoPicture) {
    const auto categories = List(APIPath::GetCategoryList);
    const auto collections = List(APIPath::GetCollectionsList);
    EXPECT_EQ(categories.at(0).CategoryId, kForYou);
    EXPECT_EQ(categories.at(1).CategoryId, kNew);
    EXPECT_GE(collections.size(), 4);

    std::set<std::string> codes;
    for (const auto& category : categories) {
        EXPECT_TRUE(category.Sort != 0 && category.Diamand == 0) << "the bar would hide " << category.Name;
        const auto rows = Pictures(category.CategoryId);
        EXPECT_THAT(rows, SizeIs(testing::AllOf(category.Count, testing::Gt(0))));
        EXPECT_THAT(rows, Each(Field(&CategoryPictureItemData::CategoryList,
                                     Contains(Field(&CategoryData::id, category.CategoryId)))));
        // Categories may overlap, so a code that is already in the set is fine here. For the
        // collections below it is not.
        for (const auto& row : rows) codes.insert(row.Code);
    }
    for (const auto& collection : collections) {
        EXPECT_EQ(collection.Diamand, 150);
        EXPECT_EQ(SizeOf(collection.PicUrl), Vec2i(1280, 720));
        const auto rows = Pictures(collection.CategoryId);
        EXPECT_THAT(rows, SizeIs(testing::AllOf(collection.Count, testing::Gt(1))));
        // The insert succeeds only for a new code, so a collection picture may not appear in a
        // category, in another collection or twice in its own.
        for (const auto& row : rows) EXPECT_TRUE(codes.insert(row.Code).second) << row.Code;
    }
    // The set now holds what the lists offer. A smaller number than in the catalogue means a
    // shared code or a picture that no list contains.
    EXPECT_THAT(codes, SizeIs(Catalogue::Load()->pictures.size())) << "two pictures share a code";
}

TEST_F(ContentHostTest, PagesJoinUpToTheWholeCategory) {
    constexpr auto kHuge = std::numeric_limits<std::int64_t>::max();
    const auto all = Codes(Pictures(kForYou));
    // The second page would be empty with 60 pictures or fewer, and joining the pages would prove
    // nothing.
    ASSERT_GT(all.size(), 60);

    const auto first = Page(kForYou, 1, 60);
    EXPECT_EQ(first.Total, std::ssize(all));
    auto joined = Codes(first.Rows.value());
    EXPECT_THAT(joined, SizeIs(60));
    std::ranges::copy(Codes(Page(kForYou, 2, 60).Rows.value()), std::back_inserter(joined));
    EXPECT_EQ(joined, all);

    // Expects at most 120 pictures in the category. If it grows beyond that, the first empty page
    // comes later.
    EXPECT_THAT(Page(kForYou, 3, 60).Rows.value(), IsEmpty());
    // Multiplying page number and size would overflow 64 bits here, so the host must recognise the
    // page as past the end without that product.
    EXPECT_THAT(Page(kForYou, kHuge, kHuge).Rows.value(), IsEmpty());
    EXPECT_THAT(Page(kForYou, 1, kHuge).Rows.value(), SizeIs(all.size()));
    EXPECT_THAT(Page(-999, 1, 60).Rows.value(), IsEmpty());
}

TEST_F(ContentHostTest, EachDayPutsAnotherPictureAtTheHeadOfNew) {
    const auto before = Pictures(kNew);
    clock.Advance(kDay);
    const auto after = Pictures(kNew);
    EXPECT_EQ(after[0].FreshType, 1);
    EXPECT_EQ(after[0].OnlineTime, "2025-01-16 00:00:00");
    EXPECT_EQ(after[1].FreshType, 0);
    // Yesterday's head has moved down one place.
    EXPECT_EQ(after[1].Code, before[0].Code);
    // The same pictures as before in another order: the list rotates and gains nothing.
    EXPECT_THAT(Codes(after), testing::UnorderedElementsAreArray(Codes(before)));
}

TEST_F(ContentHostTest, NamesFollowTheLanguageHeader) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "Für dich"},     {"zh", "为你推荐"},   {"zh-TW", "為你推薦"}, {"es_419", "Para ti"},
        {"pt_BR", "Para você"}, {"pt_PT", "Para si"}, {"xx", "For You"},     {"", "For You"}};
    // Language and region may be joined by a hyphen or an underscore. The region matters where the
    // wording differs, as between pt_BR and pt_PT, and an unknown language falls back to English.
    for (const auto& [language, name] : cases) EXPECT_EQ(List(APIPath::GetCategoryList, language)[0].Name, name);

    for (const auto path : {APIPath::GetCategoryList, APIPath::GetCollectionsList}) {
        const auto english = List(path);
        const auto japanese = List(path, "ja");
        // Access through at() also fails the test if the translated list is shorter.
        for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(japanese.at(i).Name, english[i].Name);
    }
}

TEST_F(ContentHostTest, EveryDayOfThreeMonthsHasAPictureThatNeverChanges) {
    // Asks for ten years and gets four months: the current one up to today, the 15th, and the
    // three whole months before it, newest first.
    const auto months = Daily("2020-01-01", "2030-01-01");
    std::vector<std::array<std::int64_t, 3>> shape;
    for (const auto& month : months) {
        shape.push_back({month.UnitYear, month.UnitMonth, std::ssize(month.DailyImages)});
        // Days run backwards from the number of pictures, in January from 15 to 1, so a gap, a
        // repeat or a wrong order breaks the count.
        auto day = std::ssize(month.DailyImages);
        for (const auto& picture : month.DailyImages) {
            EXPECT_EQ(picture.UnitDay, day--);
            EXPECT_EQ(picture.Code, std::to_string(picture.Id));
        }
    }
    EXPECT_THAT(shape, ElementsAre(ElementsAre(2025, 1, 15), ElementsAre(2024, 12, 31), ElementsAre(2024, 11, 30),
                                   ElementsAre(2024, 10, 31)));

    const DailyItemData& today = months[0].DailyImages[0];
    EXPECT_EQ(today.Code, "20250115");
    EXPECT_NE(today.Url, months[0].DailyImages[1].Url);
    // A body without a date must be answered as if it asked for today.
    for (const char* body : {R"({"date":"2025-01-15"})", "{}"}) {
        const auto banners = Read<HomeBannerDataResponse>(Post(APIPath::GetHomeBannerList, body)).Data.value();
        const auto& banner = banners.DailyBanner.value();
        EXPECT_EQ(std::tie(banner.Date, banner.Code, banner.ImgUrl), std::tie("2025-01-15", today.Code, today.Url));
        EXPECT_THAT(banners.CategoryList.value(), SizeIs(List(APIPath::GetCollectionsList).size()));
    }

    // It is now 24 February, so January is one of the past months, and its picture must still be
    // the one shown on the day itself.
    clock.Advance(40 * kDay);
    EXPECT_THAT(Daily("2025-01-15", "2025-01-15").at(0).DailyImages,
                ElementsAre(Field(&DailyItemData::Url, today.Url)));
}

TEST_F(ContentHostTest, TheJourneyHasAllItsLevelsAndArt) {
    const JourneyData journey = Journey();
    std::set<std::string> codes;
    std::set<std::string> urls;
    std::set<int> awards;
    for (const auto& level : journey.journeyDatas.value()) {
        codes.insert(level.code);
        urls.insert(level.url);
        // Steps of type 0 are skipped, as only the others are expected to have an award with its
        // own id and art.
        if (level.journeyStepType == 0) continue;
        EXPECT_TRUE(awards.insert(level.awardData.awardId).second);
        EXPECT_EQ(SizeOf(level.awardData.awardUrl), Vec2i(1200, 1200));
        EXPECT_EQ(SizeOf(level.awardData.awardFrameUrl), Vec2i(1200, 900));
    }
    // Sets drop duplicates, so 75 entries mean that no two levels share a code, and the next line
    // says the same of their pictures.
    EXPECT_THAT(codes, SizeIs(75));
    EXPECT_THAT(urls, SizeIs(75));
    // The last level must bring an award, so the journey does not end on a plain step.
    EXPECT_NE(journey.journeyDatas->back().journeyStepType, 0);

    const auto announcement = Read<JourneyPopupDataResponse>(Get(APIPath::GetJourneyPopupData)).data.value();
    EXPECT_EQ(announcement.journeyId, journey.journeyId);
    EXPECT_EQ(announcement.onlineEndTime, journey.onlineEndTime);
    for (const auto& url : {journey.bgPicUrl, journey.awardIcon, journey.normalStepIcon, announcement.headPicUrl})
        EXPECT_GT(SizeOf(url).x, 0) << url;
}

TEST_F(ContentHostTest, TheJourneyNeverEndsNorRestarts) {
    const auto id = Journey().journeyId;
    // 25 steps of 16 days make 400 days, which carries the clock past the turn of the year to 19
    // February 2026.
    for (int step = 0; step < 25; ++step) {
        clock.Advance(16 * kDay);
        const JourneyData journey = Journey();
        EXPECT_EQ(journey.journeyId, id);
        // With more than 21 days left at each check and 16 days between checks, the end announced
        // at one check cannot have passed by the next.
        EXPECT_GT(Instant(milliseconds(journey.onlineEndTime)), clock.Now() + weeks(3));
    }
}

TEST_F(ContentHostTest, PicturesComeInTheSizeAskedFor) {
    const std::string origin(kContentHostOrigin);
    // Without a suffix the full picture is served. A huge request stops at 1600 instead of being
    // enlarged to the size named, and a wide cover is fitted into the box with its shape kept: 512
    // * 9 / 16 = 288.
    const std::pair<const char*, Vec2i> cases[] = {
        {"/pictures/safe-landing.jpg", {2048, 2048}},      {"/pictures/safe-landing_512x512.jpg", {512, 512}},
        {"/pictures/safe-landing_90x90.jpg", {90, 90}},    {"/pictures/marigold_99999x99999.jpg", {1600, 1600}},
        {"/pictures/cover-prism_512x512.jpg", {512, 288}}, {"/pictures/journey-step_64x64.png", {64, 64}}};
    for (const auto& [path, size] : cases) EXPECT_EQ(SizeOf(origin + path), size) << path;
}

TEST_F(ContentHostTest, TheGamesClientGetsAWholeFeedOfThumbnailsAtOnce) {
    HttpClient client;
    // Sends requests for the public host name to the local port, so the addresses from the feed
    // are used as they are.
    client.RouteToLoopback(std::string(kContentHostName), host.Port());
    std::vector<Future<Result<std::string>>> downloads;
    // Works on a copy of each row, because the size is inserted into its address before the
    // extension: "a.jpg" becomes "a_512x512.jpg". The requests are all sent before the first
    // result is awaited, so the host has to cope with them together.
    for (auto row : Pictures(kForYou))
        downloads.push_back(client.Send({row.Url.insert(row.Url.rfind('.'), "_512x512")}));
    for (auto& download : downloads) {
        while (!download.IsReady()) std::this_thread::sleep_for(1ms);
        const auto bytes = download.Take();
        ASSERT_TRUE(bytes) << bytes.Error().message;
        EXPECT_EQ(DecodeImage(*bytes)->size, Vec2i(512));
    }
}

TEST_F(ContentHostTest, ServesNothingOutsideTheCatalogueAndRefusesNonsense) {
    // Wrong extensions, ways out of the picture folder, plain or escaped, and sizes that are zero,
    // negative or not square. Each must look like a picture that does not exist.
    const std::string paths[] = {"/",
                                 "/pictures/",
                                 "/pictures/marigold",
                                 "/pictures/marigold.png",
                                 "/pictures/../catalogue.json",
                                 "/pictures/%2e%2e%2fcatalogue.json",
                                 "/pictures//etc/passwd",
                                 "/pictures/marigold.jpg%00",
                                 "/pictures/none_512x512.jpg",
                                 "/pictures/marigold_0x0.jpg",
                                 "/pictures/marigold_-4x-4.jpg",
                                 "/pictures/marigold_64x32.jpg",
                                 "/pictures/marigold_.jpg",
                                 "/pictures/" + std::string(7000, 'a')};
    for (const auto& path : paths) EXPECT_EQ(Get(path)->status, 404) << path;

    // Pages count from 1 and must have room for at least one row, a range needs both ends, and 30
    // February has the form of a date without being one.
    const std::pair<std::string_view, const char*> requests[] = {
        {APIPath::GetCategoryPictureList, "<html>"},
        {APIPath::GetCategoryPictureList, R"({"categoryId":238,"pageNum":0,"pageSize":60})"},
        {APIPath::GetCategoryPictureList, R"({"categoryId":238,"pageNum":1,"pageSize":0})"},
        {APIPath::GetDailyPictureList, R"({"startTime":"2020-01-01"})"},
        {APIPath::GetHomeBannerList, R"({"date":"2025-02-30"})"}};
    for (const auto& [path, body] : requests) EXPECT_EQ(Post(path, body)->status, 400) << body;
}

TEST_F(ContentHostTest, TheBuiltInPicturesAreTheHeadOfForYou) {
    const auto presets = FromJson<CategoryPresetDataResponse>(*ReadResource("CategoryPresetData"), JsonForm::Stored);
    const auto head = Page(kForYou, 1, 8).Rows.value();
    // Compares the order too. It is an assertion because the checks below mean little if the
    // built-in list differs.
    ASSERT_EQ(Codes(presets->PresetPictures.value()), Codes(head));
    for (const auto& preset : *presets->PresetPictures) {
        EXPECT_EQ(DecodeImage(*ReadResource("PrePic/" + preset.Code))->size, Vec2i(512));
        // The large built-in copy must match the download byte for byte, not just in size.
        EXPECT_TRUE(*ReadResource("PrePic/" + preset.Code + "_big") == Download(preset.Url)->body) << preset.Code;
    }
}

/// A connected socket, or -1.
int Connect(const char* address, int port) {
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    // The braces fill the fields in the order family, port, address. The port needs htons, while
    // inet_addr already returns network byte order.
    const sockaddr_in peer{AF_INET, htons(port), {inet_addr(address)}};
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) return connection;
    ::close(connection);
    return -1;
}

TEST(ContentHost, ListensOnOneAddressAndStopsWithClientsThatSayNothing) {
    // Many rounds, because the host may be stopped before, while or after its threads start.
    for (int round = 0; round < 20; ++round) {
        std::optional<ContentHost> host(std::in_place, [] { return Instant(); });
        // This is a loopback address as well, so a host listening on every address would accept
        // the connection.
        EXPECT_EQ(Connect("127.0.0.2", host->Port()), -1);
        const int silent = Connect("127.0.0.1", host->Port());
        ASSERT_GE(silent, 0);
        // Destroying the host must not wait for the client, which is connected but never sends a
        // request.
        host.reset();
        char byte = 0;
        // A closed connection gives 0 and a reset one -1. If the host had left it open, this call
        // would block.
        EXPECT_LE(::recv(silent, &byte, 1, 0), 0);
        ::close(silent);
    }
}

TEST(Catalogue, PuzzlesAreLargeSquaresAndCutsOfOneSourceNeverShareAScreen) {
    constexpr std::size_t kScreenful = 8;
    const auto catalogue = Catalogue::Load();
    for (const auto& picture : catalogue->pictures) {
        // Entries 2 and 3 of the crop are compared as its width and height.
        EXPECT_EQ(picture.cut.crop[2], picture.cut.crop[3]) << picture.code;
        EXPECT_GE(picture.cut.crop[2], 1024) << picture.code;
    }
    // "New" and the daily pictures go round and round this list.
    const auto free = catalogue->FreePictures();
    // Compares each picture with the eight that follow, wrapping at the end: in a list of 100,
    // number 99 is checked against 0 to 7. The list needs more than eight entries, or a picture
    // would be compared with itself.
    for (std::size_t i = 0; i < free.size(); ++i)
        for (std::size_t ahead = 1; ahead <= kScreenful; ++ahead)
            EXPECT_NE(free[i]->cut.source, free[(i + ahead) % free.size()]->cut.source) << free[i]->code;
}

}  // namespace
}  // namespace mosaria

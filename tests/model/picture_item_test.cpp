/*
 * Checks how picture records of several kinds are turned into one view item and what the item then
 * answers. Records are built in code or parsed from Live JSON, wrapped by MakePictureItem, and
 * flattened by Describe into one string that is compared with the expected text. Further tests
 * cover the banner page, the collection detail that merges a card with a banner, the key names of
 * the Stored form, and the shared current game type.
 */
#include "model/collection_detail_open_data.h"
#include "model/game_type.h"
#include "model/picture_item_view_data.h"
#include "platform/io/json.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

// `more` is spliced in before the closing brace, so it must begin with a comma. A key it repeats
// wins over the earlier one: `,"categoryId":8` turns the 7 into an 8.
CategoryPictureItemData CategoryPicture(const std::string& more = "") {
    return *FromJson<CategoryPictureItemData>(
        R"({"code":"c","url":"cu","categoryId":7,"sort":3,"mainType":3,"unlockMethod":2,
        "categoryList":[{"id":6,"code":"six"},{"id":7,"code":"seven"}])" +
            more + "}",
        JsonForm::Live);
}

// An optional without a value prints as nothing, which keeps it apart from 0 or -1: "c||-1|||||"
// has no sort and no unlock method, whereas a bare item ends in 0.
std::string Describe(const BasePictureItemViewData& item) {
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", item.PictureID(), item.PictureURL(), item.CategoryID(),
                       item.PictureSource(), item.PictureType(), item.PictureCollection(), item.PictureSort(),
                       item.UnlockMethod());
}

TEST(PictureItem, AnswersFromWhicheverSourceItWraps) {
    const TestApp app;
    // The source and collection names come from the categoryList entry whose id equals categoryId.
    // 7 finds "seven"; 8 matches neither 6 nor 7, so both stay empty, and mainType 4 yields no
    // type where 3 gives "theme".
    const std::pair<PictureItemPtr, const char*> cases[] = {
        {std::make_shared<BasePictureItemViewData>(), "||-1|||||0"},
        {MakePictureItem(CategoryPicture()), "c|cu|7|seven|theme|seven|3|2"},
        {MakePictureItem(CategoryPicture(R"(,"categoryId":8,"mainType":4)")), "c|cu|8||||3|2"},
        {MakePictureItem(CategoryPictureItemData{{.Code = "c"}, {{0, "zero"}}}), "c||-1|||||"},
        {MakePictureItem(HomeDailyBannerItem{.CategoryId = 2, .ImgUrl = "bu", .Code = "b"}),
         "b|bu|2|banner|normal|||0"},
        {MakePictureItem(DailyItemData{.Code = "d", .Url = "du", .CategoryId = 3}), "d|du|3|Daily|daily|||0"},
        {MakePictureItem(PlayedPuzzleData{"p", "36", 1, "pu", 36, "daily", 4, "Daily"}), "p|pu|4|My|daily|Daily||0"},
        {MakePictureItem(UnlockedCategoryData{.CategoryId = 5, .PictureURL = "uu"}), "|uu|5||theme|||0"},
        {MakePictureItem(JourneyItemData{{.Code = "j", .CategoryId = 9, .Sort = 4, .Url = "ju"}}),
         "j|ju|-1|Journey|normal||4|0"}};
    for (const auto& [item, expected] : cases) {
        EXPECT_EQ(Describe(*item), expected);
        const std::string stored = ToJson(*item, JsonForm::Stored);
        // The text is read back as the base class, so what was taken from the wrapped record has
        // to survive in the Stored form by itself.
        EXPECT_EQ(Describe(*FromJson<BasePictureItemViewData>(stored, JsonForm::Stored)), expected);

        // The flag outranks the wrapped record's own source, and setting it on the copy must leave
        // the original's answers alone.
        const PictureItemPtr copy = item->Copy();
        copy->IsRecommend = true;
        EXPECT_EQ(copy->PictureSource(), "Complete_Page_Recommend");
        EXPECT_EQ(Describe(*item), expected);
    }
}

TEST(PictureItem, IsNewOnlyWhenFreshAndOnlineOnExactlyTheDayOfBinding) {
    const TestApp app;
    const auto isNew = [](int freshType, const std::string& onlineTime) {
        return MakePictureItem(CategoryPictureItemData{{.FreshType = freshType, .OnlineTime = onlineTime}})->IsNew();
    };
    const std::string today = FormatDate(Today());
    EXPECT_TRUE(isNew(1, today));
    EXPECT_FALSE(isNew(0, today));
    // The same date followed by a time of day does not count, so agreeing on the day alone is not
    // enough.
    EXPECT_FALSE(isNew(1, today + " 08:00:00"));
}

TEST(PictureItem, ABannerPageAnswersForItsCollectionOrItsPicture) {
    const auto collection =
        MakePictureItem<HomeBannerCategoryItemViewData>(HomeBannerCategoryListItem{.Name = "Sea", .PicUrl = "u"});
    // With no id given the category reads -1, and with no Diamand given the count below reads 150.
    // A daily banner gives 0 instead and takes its name from Date.
    EXPECT_EQ(Describe(*collection), "|u|-1|||||0");
    EXPECT_EQ(collection->GetDiamandCount(), 150);
    const auto daily =
        MakePictureItem<HomeBannerCategoryItemViewData>(HomeDailyBannerItem{.CategoryId = 2, .Date = "today"});
    EXPECT_EQ(daily->GetName(), "today");
    EXPECT_EQ(daily->CategoryID(), 2);
    EXPECT_EQ(daily->GetDiamandCount(), 0);
}

TEST(CollectionDetail, ACardHoldsOverABannerWhichKnowsNoCount) {
    CollectionDetailOpenData opened;
    EXPECT_EQ(opened.AsUnlocked(), (UnlockedCategoryData{-1, "", 0, -1, ""}));
    opened.bannerItemData = MakePictureItem<HomeBannerCategoryItemViewData>(
        HomeBannerCategoryListItem{.CategoryId = 3, .Count = 9, .Diamand = 80, .Name = "Sea", .PicUrl = "u"});
    // The record's Count of 9 does not come through: the third value stays 0, as it does when
    // nothing is set.
    EXPECT_EQ(opened.AsUnlocked(), (UnlockedCategoryData{3, "u", 0, 80, "Sea"}));
    const UnlockedCategoryData card{4, "c", 12, 150, "Sky"};
    // The banner is still set here, so this shows that the card wins when both are present.
    opened.itemData.emplace().Init(0, card.GetCategoryItem());
    EXPECT_EQ(opened.AsUnlocked(), card);
}

TEST(Records, TheStoredFormHasKeysOfItsOwn) {
    const std::string picture = ToJson(CategoryPictureItemData{{.Code = "c", .CategoryId = 7}}, JsonForm::Stored);
    // The comparison is exact, so it also pins key order and indentation. Empty strings become
    // null, while unset optionals such as the sort are left out.
    EXPECT_EQ(picture, R"({
  "code": "c",
  "freshType": 0,
  "itemAttribute": null,
  "status": 0,
  "category": 7,
  "name": null,
  "unitDay": 0,
  "categoryList": []
})");
    // Stored calls the field "category", a key that Live does not know, so the id stays empty.
    // "date" works the other way round: only Stored reads it.
    EXPECT_FALSE(FromJson<CategoryPictureItemData>(picture, JsonForm::Live)->CategoryId);
    EXPECT_EQ(FromJson<DailyItemData>(R"({"date":"d"})", JsonForm::Stored)->date, "d");
    EXPECT_EQ(FromJson<DailyItemData>(R"({"date":"d"})", JsonForm::Live)->date, "");
}

TEST(GameState, ReadsModeNamesInAnyCaseAndRefusesUnknownNumbers) {
    const TestApp app;
    EXPECT_EQ(GameState::ParseGameMode("pieceHUNTER"), GameType::PieceHunter);
    // The space keeps this from matching BlockFit, and an unmatched name falls back to NormalGame.
    EXPECT_EQ(GameState::ParseGameMode("block fit"), GameType::NormalGame);
    EXPECT_TRUE(GameState::SetCurrentGameType(GameType::BlockFit));
    EXPECT_FALSE(GameState::SetCurrentGameType(GameType{4}));
    // The refused number must leave the earlier choice in place.
    EXPECT_EQ(GameState::CurrentGameType(), GameType::BlockFit);
}

}  // namespace
}  // namespace mosaria

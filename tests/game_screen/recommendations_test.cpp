/*
 * Checks which two pictures are recommended after a game. Each test fills the picture cache with
 * small categories of one-letter pictures, adds played games or unlocked categories, and gathers a
 * source from that state. The choice is random among equals, so it is repeated over many seeds and
 * the set of resulting pairs is compared, which shows both what can come up and what can't.
 */
#include "game_screen/completion/recommendations.h"

#include <set>

#include <gmock/gmock.h>

#include "services/media/category_picture_cache.h"
#include "services/save/save_app_service.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using ::testing::ElementsAre;

constexpr int kForYou = CategoryPictureCache::ForYouCategoryId;
constexpr int kAnimals = 7;

class Recommendations : public ::testing::Test {
protected:
    /// Each letter is a picture's id.
    std::vector<PictureItemPtr> List(int category, std::string_view ids, bool isCollection = false) {
        // Replaces whatever the cache held for the category and returns the same items, so a test
        // can take one as the current picture.
        std::vector<PictureItemPtr> items;
        for (const char id : ids) {
            CategoryPictureItemData record;
            record.Code = std::string(1, id);
            record.CategoryId = category;
            items.push_back(MakePictureItem(record));
            items.back()->IsCollection = isCollection;
        }
        CategoryPictureCache::Instance().Set(category, items, 1, 60, static_cast<int>(items.size()), true);
        return items;
    }
    // Out of 36 pieces, so 36 placed is a finished game and 5 is one merely begun.
    static void Played(std::string id, int placed) {
        SaveAppService::AddPlayedGame({.PuzzleId = std::move(id), .PlacedCount = placed, .TotalCount = 36});
    }
    /// Every pair that comes up, with "-" for no picture.
    static std::set<std::string> PairsAfter(const PictureItemPtr& current) {
        // Gathered once, so the seed is the only thing that differs between rounds. Fixed seeds
        // keep the outcome repeatable, and 50 of them are enough for either order of two equal
        // candidates to turn up.
        const auto source = RecommendationSource::Gather(current.get());
        std::set<std::string> pairs;
        for (int seed = 0; seed < 50; ++seed) {
            std::string pair;
            for (const PictureItemPtr& pick : ChooseRecommendations(source, Random(seed)))
                pair += pick ? pick->PictureID() : "-";
            pairs.insert(pair);
        }
        return pairs;
    }

    TestApp app;
};

// The current picture is never offered, and a place that can't be filled stays empty: with "ab"
// and a current, the pair is b and nothing.
TEST_F(Recommendations, NoPictureComesTwiceAndTheLeastFamiliarComeFirst) {
    EXPECT_THAT(PairsAfter(nullptr), ElementsAre("--"));
    EXPECT_THAT(PairsAfter(List(kForYou, "ab")[0]), ElementsAre("b-"));
    EXPECT_THAT(PairsAfter(List(kForYou, "abc")[0]), ElementsAre("bc", "cb"));

    const PictureItemPtr current = List(kForYou, "abcd")[0];
    Played("b", 36);
    Played("c", 5);
    // With b finished, c begun and d untouched, the order is fixed: d, then c. Once d is finished
    // too, c comes first and b and d tie for second place.
    EXPECT_THAT(PairsAfter(current), ElementsAre("dc"));
    Played("d", 36);
    EXPECT_THAT(PairsAfter(current), ElementsAre("cb", "cd"));
}

// While the current picture's category is locked, both picks come from "For You". After the unlock
// the second pick comes from that category, and since x is the current picture, it can only be y.
TEST_F(Recommendations, TheSecondIsOfTheSameCategoryUnlessThatIsLocked) {
    List(kForYou, "ab");
    const PictureItemPtr current = List(kAnimals, "xy", /*isCollection=*/true)[0];
    EXPECT_THAT(PairsAfter(current), ElementsAre("ab", "ba"));
    SaveAppService::AddUnlockCategory({.CategoryId = kAnimals});
    EXPECT_THAT(PairsAfter(current), ElementsAre("ay", "by"));
}

}  // namespace
}  // namespace mosaria

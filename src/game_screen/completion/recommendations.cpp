/*
 * Chooses the two pictures of the end panel in two stages. Gather copies the candidate lists and
 * the record of played puzzles into a RecommendationSource; ChooseRecommendations then works on
 * that copy alone, with a Picker that remembers what it has handed out.
 */
#include "game_screen/completion/recommendations.h"

#include <set>

#include "services/media/category_picture_cache.h"
#include "services/save/save_app_service.h"

namespace mosaria {
namespace {

using Candidate = RecommendationSource::Candidate;
using Candidates = RecommendationSource::Candidates;

// A missing picture counts as not locked; CandidatesOf leaves it out later.
bool IsLocked(const PictureItemPtr& picture) {
    return picture && picture->IsCollection && !SaveAppService::IsUnlockCollection(picture->CategoryID());
}

Candidates CandidatesOf(int categoryId) {
    const std::vector<PictureItemPtr>* pictures = CategoryPictureCache::Instance().TryGet(categoryId);
    // The first picture stands for the whole category, as the lock is looked up by category id.
    if (!pictures || pictures->empty() || IsLocked(pictures->front())) return {};
    Candidates candidates;
    for (const PictureItemPtr& picture : *pictures)
        if (picture) candidates.push_back({picture->PictureID(), picture});
    return candidates;
}

/// Picks one picture after another, none of them twice.
class Picker {
public:
    Picker(const RecommendationSource& source, Random random)
        : source_(source), random_(random), excluded_{source.currentPictureId} {}

    PictureItemPtr PickFrom(const Candidates& candidates) {
        // Sorted by Familiarity, so begin() is the freshest tier that has a picture. With no
        // unplayed, two unfinished and five finished pictures, the pick is one of the two
        // unfinished.
        std::map<Familiarity, std::vector<const Candidate*>> tiers;
        for (const Candidate& candidate : candidates)
            if (!candidate.pictureId.empty() && !excluded_.contains(candidate.pictureId))
                tiers[FamiliarityOf(candidate)].push_back(&candidate);
        if (tiers.empty()) return nullptr;

        const auto& freshest = tiers.begin()->second;
        const Candidate& pick = *freshest[random_.Range(0, static_cast<int>(freshest.size()))];
        excluded_.insert(pick.pictureId);
        return pick.item;
    }

private:
    // The order of the names is the ranking; moving one changes what is recommended first.
    enum class Familiarity { Unplayed, Unfinished, Finished };

    Familiarity FamiliarityOf(const Candidate& candidate) const {
        const auto played = source_.isFinishedById.find(candidate.pictureId);
        if (played == source_.isFinishedById.end()) return Familiarity::Unplayed;
        return played->second ? Familiarity::Finished : Familiarity::Unfinished;
    }

    // Held by reference, so the source must outlive the picker.
    const RecommendationSource& source_;
    Random random_;
    std::set<std::string> excluded_;
};

}  // namespace

RecommendationSource RecommendationSource::Gather(const BasePictureItemViewData* current) {
    RecommendationSource source{.forYou = CandidatesOf(CategoryPictureCache::ForYouCategoryId)};
    if (current) {
        source.currentPictureId = current->PictureID();
        source.sameCategory = CandidatesOf(current->CategoryID());
    }
    // If an id is listed twice, emplace keeps the first entry.
    for (const PlayedPuzzleData& played : SaveAppService::GetPlayedGameDataList())
        source.isFinishedById.emplace(played.PuzzleId, played.IsFinished());
    return source;
}

std::array<PictureItemPtr, 2> ChooseRecommendations(const RecommendationSource& source, Random random) {
    Picker picker(source, random);
    // One picker serves all the picks, so the fallback cannot repeat the first picture. With A and
    // B in "For You" and nothing in the category, the result is A and B in either order if both
    // are equally fresh; with A alone the second is null.
    const PictureItemPtr first = picker.PickFrom(source.forYou);
    const PictureItemPtr second = picker.PickFrom(source.sameCategory);
    return {first, second ? second : picker.PickFrom(source.forYou)};
}

}  // namespace mosaria

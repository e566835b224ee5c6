#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/picture_item_view_data.h"
#include "platform/core/random.h"

namespace mosaria {

/// All that the choice of the end panel's pictures depends on. It is a copy, so that a worker can choose from it while
/// the lists and the app record change.
struct RecommendationSource {
    struct Candidate {
        std::string pictureId;
        /// Only handed on, never read, by the choice.
        PictureItemPtr item;
    };
    using Candidates = std::vector<Candidate>;

    /// From the picture cache and the app record. `current` may be null.
    static RecommendationSource Gather(const BasePictureItemViewData* current);

    std::string currentPictureId;
    /// A list is empty when it is not cached, or belongs to a locked collection.
    Candidates forYou;
    Candidates sameCategory;
    /// Has every picture that was played.
    std::map<std::string, bool> isFinishedById;
};

/// One picture from "For You" and one from the same category, or failing that from "For You" too; null where there is
/// none. They differ from each other and from the current one. Unplayed pictures come first, then unfinished ones.
std::array<PictureItemPtr, 2> ChooseRecommendations(const RecommendationSource& source, Random random);

}  // namespace mosaria

/*
 * Compares the board's progress with five milestones and turns the newly passed ones into at most
 * one praise. Advance measures with PassedAt, so a resumed puzzle and a running one share the same
 * thresholds.
 */
#include "game_screen/play/milestones.h"

namespace mosaria {

PlayEffectData PlayEffectData::PassedAt(const BoardProgress& progress) {
    return {.isAllCornerEffectPlayed = progress.isAllCornerPlaced,
            .isAnySideAllCornerEffectPlayed = progress.isAnySidePlaced,
            .is20PercentEffectPlayed = progress.percent >= 20,
            .is60PercentEffectPlayed = progress.percent >= 60,
            .is85PercentEffectPlayed = progress.percent >= 85};
}

Praise PlayEffectData::Advance(const BoardProgress& progress) {
    const PlayEffectData passed = PassedAt(progress);
    Praise praise = Praise::None;
    const auto mark = [&](bool PlayEffectData::*milestone, Praise earned) {
        // Flags only go from false to true here, so no milestone is praised twice.
        if (this->*milestone || !(passed.*milestone)) return;
        this->*milestone = true;
        if (praise == Praise::None) praise = earned;
    };
    // The first one earned wins, so the order of these calls is the ranking. A step from 18 to 61
    // % marks two milestones but gives a single Great.
    mark(&PlayEffectData::isAllCornerEffectPlayed, Praise::Good);
    mark(&PlayEffectData::is85PercentEffectPlayed, Praise::Excellent);
    mark(&PlayEffectData::isAnySideAllCornerEffectPlayed, Praise::Great);
    mark(&PlayEffectData::is20PercentEffectPlayed, Praise::Great);
    mark(&PlayEffectData::is60PercentEffectPlayed, Praise::Great);
    return praise;
}

}  // namespace mosaria

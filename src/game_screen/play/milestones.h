#pragma once

namespace mosaria {

/// What is in place on the board. "Corner" means the whole border.
struct BoardProgress {
    int percent = 0;
    bool isAllCornerPlaced = false;
    bool isAnySidePlaced = false;
};

enum class Praise { None, Good, Great, Excellent };

/// The milestones of one puzzle that have had their moment.
struct PlayEffectData {
    bool isAllCornerEffectPlayed = false;
    bool isAnySideAllCornerEffectPlayed = false;
    bool is20PercentEffectPlayed = false;
    bool is60PercentEffectPlayed = false;
    bool is85PercentEffectPlayed = false;

    /// Everything that `progress` has passed, so that a resumed puzzle is not praised for it again.
    static PlayEffectData PassedAt(const BoardProgress& progress);

    /// Marks all that `progress` has newly passed, and gives the one praise that they earn together: Good for the whole
    /// border, else Excellent for 85 %, else Great for a side, 20 % or 60 %.
    Praise Advance(const BoardProgress& progress);
};

}  // namespace mosaria

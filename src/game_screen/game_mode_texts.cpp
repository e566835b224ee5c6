/*
 * Looks up the texts of the journey modes in one table and localizes them at the time of the call.
 */
#include "game_screen/game_mode_texts.h"

#include "localisation/localize.h"

namespace mosaria {
namespace {

struct ModeTexts {
    GameType gameType;
    TextKey name;
    TextKey hint;
};

// A new journey mode needs a row here, or it gets the fallback of TextOf.
constexpr ModeTexts kJourneyModes[] = {
    {GameType::FinalTouch, "Final Touch"_loc, "Fill gaps to complete."_loc},
    {GameType::BlockFit, "Block Fit"_loc, "Arrange blocks to complete puzzle."_loc},
    {GameType::PieceHunter, "Piece Hunter"_loc, "Find and place hidden pieces."_loc},
};

// The member pointer picks the column, so name and hint share one search.
std::string TextOf(GameType gameType, TextKey ModeTexts::*text) {
    for (const ModeTexts& mode : kJourneyModes)
        if (mode.gameType == gameType) return Localize(mode.*text);
    // For a type without a row, whichever column was asked for.
    return "Normal Game";
}

}  // namespace

std::string GetJourneyGameText(GameType gameType) {
    return TextOf(gameType, &ModeTexts::name);
}

std::string GetJourneyGameFirstToastText(GameType gameType) {
    return TextOf(gameType, &ModeTexts::hint);
}

}  // namespace mosaria

/*
 * Keeps the current game mode in one per-run slot and converts between modes and names. The setter
 * and the parser both rely on NameOf, one to reject unknown numbers, the other to match text.
 */
#include "model/game_type.h"

#include <algorithm>
#include <cctype>

#include "platform/core/run_state.h"

namespace mosaria {
namespace {

struct CurrentMode {
    GameType type = GameType::NormalGame;
};

}  // namespace

std::string_view NameOf(GameType type) {
    switch (type) {
        case GameType::NormalGame:
            return "NormalGame";
        case GameType::FinalTouch:
            return "FinalTouch";
        case GameType::BlockFit:
            return "BlockFit";
        case GameType::PieceHunter:
            return "PieceHunter";
    }
    return {};
}

GameType GameState::CurrentGameType() {
    return PerRun<CurrentMode>().type;
}

bool GameState::SetCurrentGameType(GameType type) {
    if (NameOf(type).empty()) return false;
    PerRun<CurrentMode>().type = type;
    return true;
}

GameType GameState::ParseGameMode(std::string_view modeString) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    // NormalGame is left out because the fallback covers it: "blockfit" gives BlockFit, while
    // "normalgame", empty text and unknown names give NormalGame.
    for (const GameType type : {GameType::FinalTouch, GameType::BlockFit, GameType::PieceHunter})
        if (std::ranges::equal(modeString, NameOf(type), {}, lower, lower)) return type;
    return GameType::NormalGame;
}

}  // namespace mosaria

#pragma once

#include <cstdint>
#include <string_view>

namespace mosaria {

/// Every value but NormalGame is a journey mode.
enum class GameType : std::int32_t { NormalGame = 0, FinalTouch = 1, BlockFit = 2, PieceHunter = 3 };

/// The value's name in code, such as "FinalTouch"; empty for a number that is no GameType.
std::string_view NameOf(GameType type);

/// The mode of the puzzle that is being played, kept until the next one starts.
class GameState {
public:
    static GameType CurrentGameType();
    /// Refuses a number that is no GameType.
    static bool SetCurrentGameType(GameType type);
    /// Reads a mode's name in any letter case; anything else is a normal game.
    static GameType ParseGameMode(std::string_view modeString);
};

}  // namespace mosaria

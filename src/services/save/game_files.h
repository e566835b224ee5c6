#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "model/saved_game_data.h"

namespace mosaria {

std::filesystem::path SavedGamesFolder();
/// The file that holds a game while it is in progress: named after its puzzle id, which has no other.
std::filesystem::path SaveFile(std::string_view id);

/// Where the saved games lie. Each is kept in its own file, but one saved while file names were made otherwise may
/// lie under a former name, which may be another game's own. Such a file stays until the game is safely under its
/// own name: nothing here writes over or removes a file that holds another game.
class GameFiles {
public:
    /// The games kept in memory, by id.
    using Games = std::map<std::string, SavedGameData, std::less<>>;

    /// Notes a file that holds the game `id` under another name than its own.
    void AddFormer(std::filesystem::path file, std::string id);
    bool HasFormer(std::string_view id) const;

    /// Writes the game to its own file and then removes its former ones. A game of `games` that lies in that file
    /// under a former name moves to its own first. False, leaving the former files, when a write fails.
    bool Write(const SavedGameData& game, const Games& games);
    /// Removes only the former files, for a game whose own file is the newest. One that cannot be removed is logged,
    /// and loses to the own file at every start, being older.
    void RemoveFormer(std::string_view id);
    /// Removes the game under every name.
    void Remove(std::string_view id);

private:
    bool Write(const SavedGameData& game, const Games& games, std::set<std::string, std::less<>>& moving);
    void RemoveFormer(std::string_view id, std::string_view outcome);
    /// Renames the file to a name that no game has, where it waits for its game to move.
    bool Park(const std::filesystem::path& file);

    /// The files under former names, each with the id of the game that it holds.
    std::map<std::filesystem::path, std::string> former_;
};

}  // namespace mosaria

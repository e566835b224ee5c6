#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mosaria {

/// The gameplay options that the player switches on and off.
enum class SettingsOptions : std::int32_t { FreeSnap = 0, Rotation = 1, ShufflePieces = 2 };

/// The option's name in code, which is part of its preference key.
constexpr std::string_view NameOf(SettingsOptions option) {
    switch (option) {
        case SettingsOptions::FreeSnap:
            return "FreeSnap";
        case SettingsOptions::Rotation:
            return "Rotation";
        case SettingsOptions::ShufflePieces:
            return "ShufflePieces";
    }
    return {};
}

/// Names below the data folder.
namespace Settings::GameData {
inline constexpr std::string_view SaveFolderPath = "SavedGames";
inline constexpr std::string_view AppDataFolderPath = "AppData";
inline constexpr std::string_view AppDataFileName = "AppData";
/// Pictures written for the system's share sheet.
inline constexpr std::string_view ShareFolderPath = "Share";
/// Where the game's stores write, besides the data folder itself. The picture cache looks after its own folder.
inline constexpr std::array<std::string_view, 3> StoreFolders{SaveFolderPath, AppDataFolderPath, ShareFolderPath};

// These share the folder of the saved games.
inline constexpr std::string_view JourneyFolderPath = "Journey";
inline constexpr std::string_view JourneyCurrentFile = "journey_current.json";
inline constexpr std::string_view JourneyCurrentAwardFile = "journey_current_award.json";
inline constexpr std::string_view JourneyCacheFile = "journey_cache.json";
}  // namespace Settings::GameData

namespace Settings::AppSettings {
/// The value of an option that was never stored.
constexpr bool DefaultSettings(SettingsOptions option) {
    return option != SettingsOptions::Rotation;
}
}  // namespace Settings::AppSettings

/// How picture cells stagger their loading, in milliseconds.
namespace Settings::LoadDelayConfig {
inline constexpr float BASE_LOAD_DELAY = 100;
inline constexpr float BASE_SHOW_DELAY = 50;
inline constexpr float ITEM_INTERVAL = 30;
inline constexpr float ROW_INTERVAL = 50;
inline constexpr float BG_LOAD_DELAY = 200;
inline constexpr float BG_SHOW_DELAY = 300;
}  // namespace Settings::LoadDelayConfig

}  // namespace mosaria

#pragma once

#include <string_view>

#include "platform/io/preferences.h"

namespace mosaria {

// The preferences that more than one class uses. Any other key is private to the file that writes it.

/// AppAnalyticHandler::LogEventJigsawComplete advances it.
inline constexpr std::string_view kCompletedPuzzlesKey = "jigsaw_complete_num";
/// How often the rating prompt has been shown.
inline constexpr std::string_view kRatingShowCountKey = "FavorablePopupShowCount";
inline constexpr std::string_view kMusicMuteKey = "MusicMute";

/// In the life of the install.
inline int CompletedPuzzleCount() {
    return Prefs().GetInt(kCompletedPuzzlesKey);
}

}  // namespace mosaria

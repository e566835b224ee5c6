#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "model/game_type.h"
#include "model/menu_overlay_open_data.h"
#include "model/picture_item_view_data.h"
#include "platform/render/texture.h"

namespace mosaria {

/// The piece counts on offer, by `difficultIndex`.
inline constexpr std::array kPieceCounts{36, 64, 100, 144, 225, 400};

/// None for a count that is not on offer.
inline std::optional<int> IndexOfPieceCount(int count) {
    const auto found = std::ranges::find(kPieceCounts, count);
    return found == kPieceCounts.end() ? std::nullopt : std::optional<int>(found - kPieceCounts.begin());
}

/// The puzzle that the game screen is to start.
struct GameOverlayOpenData : MenuOverlayOpenData {
    PictureItemPtr mPictureItemData;
    /// The full picture.
    TexturePtr texture;
    /// Whether a normal puzzle goes on from its saved game. A journey level always does.
    bool isLoadSaveData = true;
    int difficultIndex = 0;
    /// Called when the board is ready; may be empty.
    std::function<void()> OnStartGameComplete;
    int totalCount = 0;
    GameType gameType = GameType::NormalGame;
    int missingPieces = 0;
    /// The start waits until the screen has slid in.
    bool needDelayStart = false;
    bool isDailyPuzzle = false;

    std::string PictureURL() const { return mPictureItemData ? mPictureItemData->PictureURL() : ""; }
    std::string PictureID() const { return mPictureItemData ? mPictureItemData->PictureID() : ""; }
};

}  // namespace mosaria

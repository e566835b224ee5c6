#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/piece_enums.h"
#include "platform/core/maths.h"

namespace mosaria {

// The names and the order of the fields are the file format (JsonForm::Exact).

inline constexpr int kNoCluster = -1;

/// A piece that lies in its cell or loose on the board.
struct PuzzlePieceSaveData {
    /// On the board, also while a finger carries the piece.
    Vec2 position{0};
    /// Its cell: column and row.
    Vec2i boardLocation{0};
    PuzzlePieceState state = PuzzlePieceState::Tray;
    PuzzlePieceDirection direction = PuzzlePieceDirection::Up;
    /// Shared by the pieces of one cluster, or kNoCluster.
    int clusterId = 0;

    bool operator==(const PuzzlePieceSaveData&) const = default;

    static void Fields(auto& self, auto& field) {
        field("position", self.position);
        field("boardLocation", self.boardLocation);
        field("state", self.state);
        field("direction", self.direction);
        field("clusterId", self.clusterId);
    }
};

/// A piece that waits in the tray.
struct PuzzlePieceTrayData {
    Vec2 position{0};
    Vec2i boardLocation{0};
    PuzzlePieceDirection direction = PuzzlePieceDirection::Up;
    int clusterId = 0;
    /// The pieces of a cluster share one slot.
    int indexInTray = 0;

    bool operator==(const PuzzlePieceTrayData&) const = default;

    static void Fields(auto& self, auto& field) {
        field("position", self.position);
        field("boardLocation", self.boardLocation);
        field("direction", self.direction);
        field("clusterId", self.clusterId);
        field("indexInTray", self.indexInTray);
    }
};

/// One puzzle in progress.
struct SavedGameData {
    std::string puzzleId;
    std::string settingsId;
    /// The total play time in milliseconds, not a time of day.
    std::int64_t saveTime = 0;
    std::string pictureURL;
    int autoSnapCount = 0;
    /// In percent.
    int lastPuzzleProgress = 0;
    int hintUseCount = 0;
    /// This and the level are 0 in normal games.
    std::int64_t journeyId = 0;
    int journeyLevel = 0;
    std::vector<PuzzlePieceSaveData> data;
    std::vector<PuzzlePieceTrayData> trayData;

    bool operator==(const SavedGameData&) const = default;

    static void Fields(auto& self, auto& field) {
        field("puzzleId", self.puzzleId);
        field("settingsId", self.settingsId);
        field("saveTime", self.saveTime);
        field("pictureURL", self.pictureURL);
        field("autoSnapCount", self.autoSnapCount);
        field("lastPuzzleProgress", self.lastPuzzleProgress);
        field("hintUseCount", self.hintUseCount);
        field("journeyId", self.journeyId);
        field("journeyLevel", self.journeyLevel);
        field("data", self.data);
        field("trayData", self.trayData);
    }
};

}  // namespace mosaria

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/content_records.h"

namespace mosaria {

// The names and the order of the fields are the file format (JsonForm::Exact).

/// How far the player got with one picture at one piece count.
struct PlayedPuzzleData {
    std::string PuzzleId;
    std::string SettingsId;
    int PlacedCount = 0;
    std::string PictureURL;
    int TotalCount = 0;
    std::string PictureType;
    int CategoryId = 0;
    std::string PictureSource;

    bool IsFinished() const { return PlacedCount == TotalCount; }
    bool operator==(const PlayedPuzzleData&) const = default;

    static void Fields(auto& self, auto& field) {
        field("PuzzleId", self.PuzzleId);
        field("SettingsId", self.SettingsId);
        field("PlacedCount", self.PlacedCount);
        field("PictureURL", self.PictureURL);
        field("TotalCount", self.TotalCount);
        field("PictureType", self.PictureType);
        field("CategoryId", self.CategoryId);
        field("PictureSource", self.PictureSource);
    }
};

/// A collection that the player has unlocked.
struct UnlockedCategoryData {
    int CategoryId = 0;
    std::string PictureURL;
    int Count = 0;
    /// The price paid.
    int Diamond = 0;
    std::string Name;

    /// As the content server would list it.
    CategoryItemData GetCategoryItem() const {
        return {.Count = Count,
                .Diamand = Diamond,
                .CategoryId = CategoryId,
                .IsUnlock = 1,
                .Name = Name,
                .PicUrl = PictureURL};
    }
    bool operator==(const UnlockedCategoryData&) const = default;

    static void Fields(auto& self, auto& field) {
        field("CategoryId", self.CategoryId);
        field("PictureURL", self.PictureURL);
        field("Count", self.Count);
        field("Diamond", self.Diamond);
        field("Name", self.Name);
    }
};

/// Everything that the player has built up, apart from the puzzles in progress.
struct SavedAppData {
    int Diamand = 0;
    /// Oldest change first.
    std::vector<PlayedPuzzleData> PlayedPuzzleDatas;
    std::vector<UnlockedCategoryData> UnlockedCategoryDatas;

    bool operator==(const SavedAppData&) const = default;

    static void Fields(auto& self, auto& field) {
        field("Diamand", self.Diamand);
        field("PlayedPuzzleDatas", self.PlayedPuzzleDatas);
        field("UnlockedCategoryDatas", self.UnlockedCategoryDatas);
    }
};

}  // namespace mosaria

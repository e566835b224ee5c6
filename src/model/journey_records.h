#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/content_records.h"
#include "model/saved_game_data.h"

namespace mosaria {

// The names and the order of the fields are the format of the journey files (JsonForm::Exact) and of the answers.

/// A postcard. Its level, journey and date are stamped on it when it is won.
struct JourneyAwardData {
    int level = 0;
    std::int64_t journeyId = 0;
    std::string journeyName;
    int awardId = 0;
    std::string awardUrl;
    std::string awardFrameUrl;
    /// A local date, as "yyyy/MM/dd".
    std::string completeTime;

    bool operator==(const JourneyAwardData&) const = default;

    static void Fields(auto& self, auto& field) {
        field("level", self.level);
        field("journeyId", self.journeyId);
        field("journeyName", self.journeyName);
        field("awardId", self.awardId);
        field("awardUrl", self.awardUrl);
        field("awardFrameUrl", self.awardFrameUrl);
        field("completeTime", self.completeTime);
    }
};

/// The picture of one level.
struct JourneyPuzzleData {
    int id = 0;
    std::string url;
    int sort = 0;
    int unlockMethod = 0;
    int freshType = 0;
    int mainType = 0;
    int status = 0;
    std::string itemAttribute;
    std::string onlineEndTime;
    std::string code;
    int unitDay = 0;
    /// Not 0 for a level that awards `awardData`.
    int journeyStepType = 0;
    JourneyAwardData awardData;

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("url", self.url);
        field("sort", self.sort);
        field("unlockMethod", self.unlockMethod);
        field("freshType", self.freshType);
        field("mainType", self.mainType);
        field("status", self.status);
        field("itemAttribute", self.itemAttribute);
        field("onlineEndTime", self.onlineEndTime);
        field("code", self.code);
        field("unitDay", self.unitDay);
        field("journeyStepType", self.journeyStepType);
        field("awardData", self.awardData);
    }
};

/// One campaign.
struct JourneyData {
    std::int64_t journeyId = 0;
    /// In level order, and missing from an answer that is of no use.
    std::optional<std::vector<JourneyPuzzleData>> journeyDatas;
    std::string bgPicUrl;
    std::string awardIcon;
    std::string normalStepIcon;
    /// In Unix milliseconds.
    std::int64_t onlineEndTime = 0;
    std::string journeyName;
    std::string journeyDisc;
    /// The three colours are hexadecimal text.
    std::string colorNum;
    std::string colorLine;
    std::string colorPath;

    static void Fields(auto& self, auto& field) {
        field("journeyId", self.journeyId);
        field("journeyDatas", self.journeyDatas);
        field("bgPicUrl", self.bgPicUrl);
        field("awardIcon", self.awardIcon);
        field("normalStepIcon", self.normalStepIcon);
        field("onlineEndTime", self.onlineEndTime);
        field("journeyName", self.journeyName);
        field("journeyDisc", self.journeyDisc);
        field("colorNum", self.colorNum);
        field("colorLine", self.colorLine);
        field("colorPath", self.colorPath);
    }
};

/// The announcement of a journey.
struct JourneyPopupData {
    std::int64_t journeyId = 0;
    std::string headPicUrl;
    std::int64_t onlineEndTime = 0;
    std::int64_t onlineTime = 0;
    std::string journeyName;
    std::string journeyDisc;

    static void Fields(auto& self, auto& field) {
        field("journeyId", self.journeyId);
        field("headPicUrl", self.headPicUrl);
        field("onlineEndTime", self.onlineEndTime);
        field("onlineTime", self.onlineTime);
        field("journeyName", self.journeyName);
        field("journeyDisc", self.journeyDisc);
    }
};

struct JourneyDataResponse {
    std::optional<JourneyData> data;

    static void Fields(auto& self, auto& field) { field("data", self.data); }
};

struct JourneyPopupDataResponse {
    std::optional<JourneyPopupData> data;

    static void Fields(auto& self, auto& field) { field("data", self.data); }
};

/// The player's progress in one journey.
struct JourneySaveData {
    /// The game saved last, whatever its level.
    std::optional<SavedGameData> savedGameData;
    /// The level to play next, from 1.
    int journeyCurrentLevel = 0;
    std::int64_t journeyId = 0;

    static void Fields(auto& self, auto& field) {
        field("savedGameData", self.savedGameData);
        field("journeyCurrentLevel", self.journeyCurrentLevel);
        field("journeyId", self.journeyId);
    }
};

/// The postcards won, in all journeys.
struct JourneyAwardLocalData {
    std::vector<JourneyAwardData> journeyAwardDatas;

    static void Fields(auto& self, auto& field) { field("journeyAwardDatas", self.journeyAwardDatas); }
};

/// One row of the level table.
struct JourneyLevel {
    int level = 0;
    /// The game mode, for GameState::ParseGameMode.
    std::string type;
    int totalPieces = 0;
    int missingPieces = 0;

    static void Fields(auto& self, auto& field) {
        field("level", self.level);
        field("type", self.type);
        field("totalPieces", self.totalPieces);
        field("missingPieces", self.missingPieces);
    }
};

/// The built-in level table.
struct JourneyLevelInfo {
    std::vector<JourneyLevel> levels;

    static void Fields(auto& self, auto& field) { field("levels", self.levels); }
};

/// A level's picture, with its row of the table and its postcard if it has one.
struct JourneyItemData : PictureProperties {
    std::optional<JourneyAwardData> AwardData;
    JourneyLevel LevelData;

    static void Fields(auto& self, auto& field) {
        PictureProperties::Fields(self, field);
        field("AwardData", self.AwardData);
        field("LevelData", self.LevelData);
    }
};

}  // namespace mosaria

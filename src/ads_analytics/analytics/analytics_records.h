#pragma once

#include <optional>
#include <string>

// What events carry. Each record lists its fields once, in the order in which they are sent; a field that is none is
// left out. Durations are in seconds.

namespace mosaria {

/// Which picture an event is about.
struct PictureFields {
    std::string image_id;
    std::string image_source;
    std::string image_type;
    std::string image_category;
    std::optional<std::string> image_collection;

    static void Fields(auto& self, auto& field) {
        field("image_id", self.image_id);
        field("image_source", self.image_source);
        field("image_type", self.image_type);
        field("image_category", self.image_category);
        field("image_collection", self.image_collection);
    }
};

/// A step on a picture's road from its cell to the board.
struct AnalyticJigsawData {
    PictureFields picture;
    std::string unlock_method;
    std::string jigsaw_piece;
    float complete_duration = 0;
    std::string image_location;

    static void Fields(auto& self, auto& field) {
        PictureFields::Fields(self.picture, field);
        field("unlock_method", self.unlock_method);
        field("jigsaw_piece", self.jigsaw_piece);
        field("complete_duration", self.complete_duration);
        field("image_location", self.image_location);
    }
};

/// Any completion.
struct JigsawCompleteData : AnalyticJigsawData {
    int complete_num = 0;
    std::string puzzle_sort_id;

    static void Fields(auto& self, auto& field) {
        field("complete_num", self.complete_num);
        field("puzzle_sort_id", self.puzzle_sort_id);
        AnalyticJigsawData::Fields(self, field);
    }
};

/// One of the install's first taps on a picture.
struct AnalyticClickPictureData {
    PictureFields picture;
    float jigsaw_progress = 0;
    std::string unlock_method;

    static void Fields(auto& self, auto& field) {
        PictureFields::Fields(self.picture, field);
        field("jigsaw_progress", self.jigsaw_progress);
        field("unlock_method", self.unlock_method);
    }
};

/// A piece is picked up.
struct PieceDragData {
    std::string image_id;
    std::string jigsaw_piece;
    int piece_index = 0;

    static void Fields(auto& self, auto& field) {
        field("image_id", self.image_id);
        field("jigsaw_piece", self.jigsaw_piece);
        field("piece_index", self.piece_index);
    }
};

/// A piece snaps into its cell or onto a neighbour.
struct PieceSnapData {
    std::string image_id;
    std::string snap_position;
    int piece_index = 0;

    static void Fields(auto& self, auto& field) {
        field("image_id", self.image_id);
        field("snap_position", self.snap_position);
        field("piece_index", self.piece_index);
    }
};

/// A tool is used.
struct HintUseData {
    int hint_usage_count = 0;
    PictureFields picture;
    float jigsaw_progress = 0;
    std::string unlock_method;
    float complete_duration = 0;
    std::string jigsaw_piece;

    static void Fields(auto& self, auto& field) {
        field("hint_usage_count", self.hint_usage_count);
        PictureFields::Fields(self.picture, field);
        field("jigsaw_progress", self.jigsaw_progress);
        field("unlock_method", self.unlock_method);
        field("complete_duration", self.complete_duration);
        field("jigsaw_piece", self.jigsaw_piece);
    }
};

/// Hints are gained.
struct HintReciveData : HintUseData {
    int hint_receive_count = 0;

    static void Fields(auto& self, auto& field) {
        field("hint_receive_count", self.hint_receive_count);
        HintUseData::Fields(self, field);
    }
};

/// A background is chosen.
struct BackgroundUseData : HintUseData {
    std::string background_id;

    static void Fields(auto& self, auto& field) {
        field("background_id", self.background_id);
        HintUseData::Fields(self, field);
    }
};

/// One of the install's numbered completions.
struct LevelCompleteData {
    HintUseData play;
    std::string puzzle_sort_id;

    static void Fields(auto& self, auto& field) {
        HintUseData::Fields(self.play, field);
        field("puzzle_sort_id", self.puzzle_sort_id);
    }
};

/// The player leaves a puzzle, finished or not.
struct JigsawSessionEndData {
    PictureFields picture;
    std::string unlock_method;
    std::string jigsaw_piece;
    int jigsaw_session_duration = 0;
    int jigsaw_session_hint_count = 0;
    float jigsaw_session_end_progress = 0;
    float jigsaw_progress_diff_last = 0;
    std::string image_location;

    static void Fields(auto& self, auto& field) {
        PictureFields::Fields(self.picture, field);
        field("unlock_method", self.unlock_method);
        field("jigsaw_piece", self.jigsaw_piece);
        field("jigsaw_session_duration", self.jigsaw_session_duration);
        field("jigsaw_session_hint_count", self.jigsaw_session_hint_count);
        field("jigsaw_session_end_progress", self.jigsaw_session_end_progress);
        field("jigsaw_progress_diff_last", self.jigsaw_progress_diff_last);
        field("image_location", self.image_location);
    }
};

/// A page of the home carousel.
struct BannerShowData {
    std::string image_category;
    std::string image_collection;
    std::string jump_position;

    static void Fields(auto& self, auto& field) {
        field("image_category", self.image_category);
        field("image_collection", self.image_collection);
        field("jump_position", self.jump_position);
    }
};

/// A step in the life of a full-screen ad.
struct JigsawADLogData {
    /// The places at which ads are asked for.
    enum class TimingType {
        hint_1,
        hint_2,
        remove_watermark,
        triple_diamonds,
        home_free_diamonds,
        daily_reward_triple_diamonds,
        jigsaw_level_enter,
        jigsaw_level_exit,
        jigsaw_level_complete,
        app_resume_from_background,
    };

    /// A record whose `trigger_timing` is the placement's name.
    static JigsawADLogData At(TimingType timing);

    std::optional<std::string> trigger_timing;
    std::optional<std::string> load_status;

    static void Fields(auto& self, auto& field) {
        field("trigger_timing", self.trigger_timing);
        field("load_status", self.load_status);
    }
};

using TimingType = JigsawADLogData::TimingType;

std::string TimingName(TimingType timing);

/// The lifetime counts of the banner ad.
struct JigsawBannerADLogData {
    int max_ad_request_count = 0;
    int max_ad_show_success_count = 0;
    int max_ad_load_fail_count = 0;
    int max_ad_show_fail_count = 0;

    static void Fields(auto& self, auto& field) {
        field("max_ad_request_count", self.max_ad_request_count);
        field("max_ad_show_success_count", self.max_ad_show_success_count);
        field("max_ad_load_fail_count", self.max_ad_load_fail_count);
        field("max_ad_show_fail_count", self.max_ad_show_fail_count);
    }
};

}  // namespace mosaria

/*
 * Holds the event names as compile-time constants, each spelled like its identifier, so that a
 * mistyped use fails to compile instead of starting a new event. AppAnalyticHandler passes them to
 * the sink unaltered. Its ClaimOnce also uses some of them as preference keys, so their text is
 * tied to what installs have already stored.
 */
#pragma once

#include <string_view>

namespace mosaria {

/// The names under which events reach the analytics. Reports are built on them, so they never change. The numbered
/// ones ("level_3_complete", "d0_5m_play") are formed where they are sent.
struct AppAnalyticEventName {
    // Start-up
    static constexpr std::string_view app_launch_screen_show = "app_launch_screen_show";
    // AppAnalyticHandler drops what it is given before the service suite is up, so a start-up
    // event sent through it has to wait for that.
    static constexpr std::string_view sdk_init_complete = "sdk_init_complete";
    static constexpr std::string_view home_screen_show = "home_screen_show";

    // Once per install
    static constexpr std::string_view first_drag_from_bottom = "first_drag_from_bottom";
    // This text and the one above are also the preference keys that hold each event to one report
    // per install.
    static constexpr std::string_view first_drag_in_board = "first_drag_in_board";
    static constexpr std::string_view first_piece_snap = "first_piece_snap";
    // Claimed only when first_piece_snap is already taken, so it marks the second snap; later
    // snaps send neither.
    static constexpr std::string_view second_piece_snap = "second_piece_snap";

    // Menu pages
    static constexpr std::string_view banner_show_once = "banner_show_once";
    // Carries the same BannerShowData as banner_show_once. LogEventBannerShow keeps no claim, so
    // it sends that name on each call.
    static constexpr std::string_view banner_click = "banner_click";
    static constexpr std::string_view library_page_show = "library_page_show";
    static constexpr std::string_view daily_page_show = "daily_page_show";
    static constexpr std::string_view collections_page_show = "collections_page_show";
    static constexpr std::string_view my_puzzles_page_show = "my_puzzles_page_show";

    // Tools
    static constexpr std::string_view hint_item_received = "hint_item_received";
    // Carries HintUseData, as the clean, edge and view events do. The hint_item_received event
    // puts hint_receive_count in front of the same fields.
    static constexpr std::string_view hint_item_used = "hint_item_used";
    static constexpr std::string_view clean_item_used = "clean_item_used";
    static constexpr std::string_view edge_item_used = "edge_item_used";
    static constexpr std::string_view view_item_used = "view_item_used";
    // Sent by both LogEventBackgroundSelect and LogEventBackgroundUse; only the latter adds a
    // background_id, which tells the two apart in reports.
    static constexpr std::string_view background_item_used = "background_item_used";

    // A picture's road from its cell to its completion
    static constexpr std::string_view jigsaw_session_end = "jigsaw_session_end";
    static constexpr std::string_view image_cover_show = "image_cover_show";
    static constexpr std::string_view image_cover_click = "image_cover_click";
    static constexpr std::string_view piece_count_page_show = "piece_count_page_show";
    static constexpr std::string_view piece_count_confirm_click = "piece_count_confirm_click";
    static constexpr std::string_view jigsaw_page_enter = "jigsaw_page_enter";
    // Goes out for every completion of a picture with an id, with the running count in
    // complete_num. The first thousand also send a numbered event.
    static constexpr std::string_view jigsaw_complete = "jigsaw_complete";

    // Ads
    static constexpr std::string_view reward_ad_entry_show = "reward_ad_entry_show";
    // The three full-screen formats share the steps preload, trigger, show and click. A rewarded
    // ad then has reward_ad_rewarded where the other two have a close.
    static constexpr std::string_view reward_ad_preload = "reward_ad_preload";
    static constexpr std::string_view reward_ad_trigger = "reward_ad_trigger";
    static constexpr std::string_view reward_ad_show = "reward_ad_show";
    static constexpr std::string_view reward_ad_click = "reward_ad_click";
    static constexpr std::string_view reward_ad_rewarded = "reward_ad_rewarded";
    static constexpr std::string_view interstitial_ad_preload = "interstitial_ad_preload";
    static constexpr std::string_view interstitial_ad_trigger = "interstitial_ad_trigger";
    static constexpr std::string_view interstitial_ad_show = "interstitial_ad_show";
    static constexpr std::string_view interstitial_ad_click = "interstitial_ad_click";
    static constexpr std::string_view interstitial_ad_close = "interstitial_ad_close";
    static constexpr std::string_view appopen_ad_preload = "appopen_ad_preload";
    static constexpr std::string_view appopen_ad_trigger = "appopen_ad_trigger";
    static constexpr std::string_view appopen_ad_show = "appopen_ad_show";
    static constexpr std::string_view appopen_ad_click = "appopen_ad_click";
    static constexpr std::string_view appopen_ad_close = "appopen_ad_close";
    // Sums up lifetime banner counts once per twenty successes, in place of an event for each
    // banner.
    static constexpr std::string_view banner_ad_batch_report = "banner_ad_batch_report";

    // The journey
    static constexpr std::string_view travel_popup_show = "travel_popup_show";
    // LogTravelEvent takes a name together with an attribution token, so an event sent through it
    // goes to both services.
    static constexpr std::string_view travel_popup_click = "travel_popup_click";
    static constexpr std::string_view travel_page_show = "travel_page_show";
    static constexpr std::string_view travel_level_enter = "travel_level_enter";
    static constexpr std::string_view travel_level_complete = "travel_level_complete";
    static constexpr std::string_view travel_complete = "travel_complete";
    static constexpr std::string_view postcard_obtained = "postcard_obtained";
    static constexpr std::string_view award_page_show = "award_page_show";
    static constexpr std::string_view postcard_click_view = "postcard_click_view";
    static constexpr std::string_view postcard_click_save = "postcard_click_save";
    static constexpr std::string_view postcard_click_share = "postcard_click_share";
    static constexpr std::string_view travel_int_ad_show = "travel_int_ad_show";
    static constexpr std::string_view travel_rv_ad_show = "travel_rv_ad_show";

    // Tool tutorials
    static constexpr std::string_view edge_pieces_guide = "edge_pieces_guide";
    static constexpr std::string_view clean_board_guide = "clean_board_guide";
    static constexpr std::string_view hint_tool_guide = "hint_tool_guide";
    static constexpr std::string_view view_original_guide = "view_original_guide";
    static constexpr std::string_view switch_background_guide = "switch_background_guide";

    // Settings
    static constexpr std::string_view set_doubleRow = "set_doubleRow";
};

}  // namespace mosaria

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mosaria {

/// The token that goes with one kind of event.
struct NamedToken {
    std::string_view eventName;

    /// Empty when the configuration has none for it.
    std::string Value() const;
};

/// Every token that the attribution service has issued for the game. The values are configuration, read on first use
/// from assets/config/attribution_tokens.json.
struct AttributionEventToken {
    static constexpr NamedToken first_drag_from_bottom{"first_drag_from_bottom"};
    static constexpr NamedToken first_piece_snap{"first_piece_snap"};
    static constexpr NamedToken second_piece_snap{"second_piece_snap"};
    static constexpr NamedToken image_cover_show{"image_cover_show"};
    static constexpr NamedToken image_cover_click{"image_cover_click"};
    static constexpr NamedToken piece_count_page_show{"piece_count_page_show"};
    static constexpr NamedToken piece_count_confirm_click{"piece_count_confirm_click"};
    static constexpr NamedToken jigsaw_page_enter{"jigsaw_page_enter"};
    static constexpr NamedToken jigsaw_complete{"jigsaw_complete"};
    static constexpr NamedToken travel_popup_show{"travel_popup_show"};
    static constexpr NamedToken travel_page_show{"travel_page_show"};
    static constexpr NamedToken travel_level_enter{"travel_level_enter"};
    static constexpr NamedToken travel_level_complete{"travel_level_complete"};
    static constexpr NamedToken travel_complete{"travel_complete"};
    static constexpr NamedToken postcard_obtained{"postcard_obtained"};
    static constexpr NamedToken award_page_show{"award_page_show"};
    static constexpr NamedToken postcard_click_view{"postcard_click_view"};
    static constexpr NamedToken postcard_click_save{"postcard_click_save"};
    static constexpr NamedToken postcard_click_share{"postcard_click_share"};
    static constexpr NamedToken travel_int_ad_show{"travel_int_ad_show"};
    static constexpr NamedToken travel_rv_ad_show{"travel_rv_ad_show"};
    static constexpr NamedToken reward_ad_show{"reward_ad_show"};
    static constexpr NamedToken interstitial_ad_show{"interstitial_ad_show"};
    static constexpr NamedToken appopen_ad_show{"appopen_ad_show"};
    static constexpr NamedToken edge_pieces_guide{"edge_pieces_guide"};
    static constexpr NamedToken clean_board_guide{"clean_board_guide"};
    static constexpr NamedToken hint_tool_guide{"hint_tool_guide"};
    static constexpr NamedToken view_original_guide{"view_original_guide"};
    static constexpr NamedToken switch_background_guide{"switch_background_guide"};

    /// Of the install's `level`-th completion; there are tokens for the first thousand.
    static std::optional<std::string> GetLevelCompleteToken(int level);
    /// None unless `minutes` is a play-time milestone.
    static std::optional<std::string> GetPlayTimeToken(int minutes);
};

}  // namespace mosaria

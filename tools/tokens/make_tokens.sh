#!/bin/bash
# Writes the attribution tokens that the game uses until an attribution service issues its own:
#   tools/tokens/make_tokens.sh > assets/config/attribution_tokens.json
# A token comes from its key alone, so adding an event changes no other token.
set -euo pipefail

events=(
  first_drag_from_bottom first_piece_snap second_piece_snap image_cover_show image_cover_click piece_count_page_show
  piece_count_confirm_click jigsaw_page_enter jigsaw_complete travel_popup_show travel_page_show travel_level_enter
  travel_level_complete travel_complete postcard_obtained award_page_show postcard_click_view postcard_click_save
  postcard_click_share travel_int_ad_show travel_rv_ad_show reward_ad_show interstitial_ad_show appopen_ad_show
  edge_pieces_guide clean_board_guide hint_tool_guide view_original_guide switch_background_guide
)
alphabet=abcdefghijklmnopqrstuvwxyz0123456789

token() {
  local number=$((16#$(printf %s "$1" | sha256sum | cut -c1-12)))
  for _ in 1 2 3 4 5 6; do
    printf %s "${alphabet:number % 36:1}"
    number=$((number / 36))
  done
}

table() {
  local name=$1 separator=""
  shift
  printf '  "%s": {' "$name"
  for key in "$@"; do
    printf '%s\n    "%s": "%s"' "$separator" "$key" "$(token "$name/$key")"
    separator=,
  done
  printf '\n  }'
}

printf '{\n%s,\n%s,\n%s\n}\n' \
  "$(table events "${events[@]}")" \
  "$(table playTime 2 5 10 20 30 40 50 60)" \
  "$(table levelComplete {1..1000})"

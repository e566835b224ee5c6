#pragma once

#include <string_view>

namespace mosaria {

// The preferences that count the banner ad over the life of an install.
inline constexpr std::string_view kBannerRequestsKey = "max_ad_request_count";
inline constexpr std::string_view kBannerSuccessesKey = "max_ad_show_success_count";
inline constexpr std::string_view kBannerLoadFailuresKey = "max_ad_load_fail_count";

}  // namespace mosaria

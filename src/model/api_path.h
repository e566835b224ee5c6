/*
 * Keeps the request paths in one place as constants that every source file can share without a
 * definition of its own.
 */
#pragma once

#include <string_view>

/// The content server's endpoints, as paths below its address.
namespace mosaria::APIPath {

// Each path begins with a slash, so the address before it must not end in one.
inline constexpr std::string_view GetCategoryList = "/app-api/api/category/list";
inline constexpr std::string_view GetCollectionsList = "/app-api/api/category/my_favourite";
inline constexpr std::string_view GetCategoryPictureList = "/app-api/api/item/list";
inline constexpr std::string_view GetDailyPictureList = "/app-api/api/item/daily/list";
inline constexpr std::string_view GetHomeBannerList = "/app-api/api/banner/home";
inline constexpr std::string_view GetJourneyData = "/app-api/api/travel/info";
inline constexpr std::string_view GetJourneyPopupData = "/app-api/api/travel/baseInfo";

}  // namespace mosaria::APIPath

#pragma once

#include <string>
#include <string_view>

namespace mosaria {

// Saves and caches keep the addresses of pictures, so these hold no port and never change. No name server answers
// for ".invalid": the HTTP client is told to connect the name to the host's port of the day.

inline constexpr std::string_view kContentHostName = "content.mosaria.invalid";
inline constexpr std::string_view kContentHostOrigin = "http://content.mosaria.invalid";
inline constexpr std::string_view kPicturePath = "/pictures/";

inline std::string PictureUrl(std::string_view fileName) {
    return std::string(kContentHostOrigin).append(kPicturePath).append(fileName);
}

}  // namespace mosaria

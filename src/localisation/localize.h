#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace mosaria {

// A text that the player reads is marked in one of two ways: as the first argument of Localize, or with the suffix
// _loc. A test finds both marks in the sources and fails when a translation is missing.

/// An English text that is translated where it is shown: for layouts and for tables of texts.
struct TextKey {
    std::string_view english;
    constexpr operator std::string_view() const { return english; }
};

constexpr TextKey operator""_loc(const char* english, std::size_t length) {
    return {{english, length}};
}

/// The text in the current language; the English itself when there is no translation.
std::string Localize(std::string_view english);

std::string LocalizeWith(std::string_view english, std::span<const std::string> args);

/// The same with "{0}", "{1}" and so on filled in.
template <class First, class... Rest>
std::string Localize(std::string_view english, const First& first, const Rest&... rest) {
    const std::string args[] = {fmt::format("{}", first), fmt::format("{}", rest)...};
    return LocalizeWith(english, args);
}

/// Empty for a month that does not exist.
TextKey MonthName(std::chrono::month month);

}  // namespace mosaria

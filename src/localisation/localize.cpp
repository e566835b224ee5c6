/*
 * Gives the rest of the program short functions for translating through the run's manager, and a
 * table of month names to translate.
 */
#include "localisation/localize.h"

#include "localisation/localization_manager.h"

namespace mosaria {

namespace {

// Must stay in calendar order, because MonthName uses the month's number as the index.
constexpr TextKey kMonthNames[] = {"January"_loc,   "February"_loc, "March"_loc,    "April"_loc,
                                   "May"_loc,       "June"_loc,     "July"_loc,     "August"_loc,
                                   "September"_loc, "October"_loc,  "November"_loc, "December"_loc};

}  // namespace

std::string Localize(std::string_view english) {
    return LocalizationManager::Instance().GetLocalizedText(english);
}

std::string LocalizeWith(std::string_view english, std::span<const std::string> args) {
    return LocalizationManager::Instance().GetFormattedText(english, args);
}

TextKey MonthName(std::chrono::month month) {
    // Months count from 1 and the array from 0, so March, 3, reads index 2. The check keeps values
    // such as 0 or 13 from indexing outside the array.
    return month.ok() ? kMonthNames[static_cast<unsigned>(month) - 1] : TextKey{};
}

}  // namespace mosaria

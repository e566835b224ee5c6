/*
 * Describes the catalogue's single journey as records for the client: DescribeJourney gives the
 * full map with its levels, AnnounceJourney the short notice of it. Both take their dates from
 * MonthStart and the same month count, so they agree on when the journey ends. Nothing is stored
 * between calls; the results depend on the catalogue, the day and the language alone.
 */
#include "content_host/journey_offer.h"

#include <algorithm>

#include <fmt/core.h>

#include "content_host/addresses.h"
#include "content_host/catalogue.h"
#include "content_host/picture_files.h"

namespace mosaria {
namespace {

constexpr int kMonthsOnOffer = 2;

/// In Unix milliseconds.
std::int64_t MonthStart(Date today, int monthsAhead) {
    // Counting from day 1 keeps the sum a real date in any month. For 15 November 2024 and 2
    // months ahead it is 1 January 2025, at midnight UTC.
    const std::chrono::sys_days start = today.year() / today.month() / 1 + std::chrono::months(monthsAhead);
    return Instant(start).time_since_epoch().count();
}

std::string DrawingUrl(std::string_view drawing) {
    return PictureUrl(DrawingFileName(drawing));
}

// The level counts from 1 and must match the numbering of the postcards.
JourneyPuzzleData DescribeLevel(const Catalogue& catalogue, const Catalogue::Picture& picture, int level) {
    // A code of its own keeps the level apart from a free game of the same picture.
    JourneyPuzzleData data{.id = picture.id,
                           .url = PictureUrl(picture.cut.fileName),
                           .sort = level,
                           .mainType = 1,
                           .status = 1,
                           .code = fmt::format("journey{}-{}", catalogue.journey.id, level)};

    const auto& postcards = catalogue.journey.postcards;
    // A level without a postcard keeps the default step type and award data.
    if (const auto card = std::ranges::find(postcards, level, &Catalogue::Postcard::level); card != postcards.end()) {
        data.journeyStepType = 1;
        data.awardData = {.level = level,
                          .journeyId = catalogue.journey.id,
                          .awardId = card->id,
                          .awardUrl = PictureUrl(card->cut.fileName),
                          .awardFrameUrl = DrawingUrl(card->frame)};
    }
    return data;
}

}  // namespace

JourneyData DescribeJourney(const Catalogue& catalogue, Date today, std::string_view language) {
    const auto& journey = catalogue.journey;
    std::vector<JourneyPuzzleData> levels;
    // The argument is evaluated before the push, so the first level gets 0 + 1 = 1. Each code must
    // name a picture of the catalogue, as the found pointer is dereferenced directly. Reordering
    // journey.levels changes the codes of the levels and which pictures carry postcards.
    for (const auto& code : journey.levels)
        levels.push_back(DescribeLevel(catalogue, *catalogue.FindPicture(code), static_cast<int>(levels.size()) + 1));

    return {.journeyId = journey.id,
            .journeyDatas = std::move(levels),
            .bgPicUrl = DrawingUrl(Catalogue::kMapDrawing),
            .awardIcon = DrawingUrl(Catalogue::kAwardDrawing),
            .normalStepIcon = DrawingUrl(Catalogue::kStepDrawing),
            .onlineEndTime = MonthStart(today, kMonthsOnOffer),
            .journeyName = catalogue.Translate(journey.name, language),
            .journeyDisc = catalogue.Translate(journey.description, language),
            .colorNum = journey.numberColor,
            .colorLine = journey.lineColor,
            .colorPath = journey.pathColor};
}

JourneyPopupData AnnounceJourney(const Catalogue& catalogue, Date today, std::string_view language) {
    const auto& journey = catalogue.journey;
    return {.journeyId = journey.id,
            .headPicUrl = DrawingUrl(Catalogue::kAnnouncementDrawing),
            .onlineEndTime = MonthStart(today, kMonthsOnOffer),
            .onlineTime = MonthStart(today, 0),
            .journeyName = catalogue.Translate(journey.name, language),
            .journeyDisc = catalogue.Translate(journey.description, language)};
}

}  // namespace mosaria

/*
 * Loads the content catalogue from two JSON resources and answers lookups over it. Load reads
 * both, derives the name and width of each cut, and checks the result last, so a caller gets
 * either a checked catalogue or the first error. Lookups that give pictures return pointers into
 * `pictures`, which hold only while that vector is left unchanged.
 */
#include "content_host/catalogue.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "platform/io/json.h"
#include "platform/io/resources.h"

namespace mosaria {
namespace {

/// About a hundred pixels for each piece of the largest puzzle.
constexpr int kPuzzleWidth = 2048;
constexpr int kCoverWidth = 1280;
/// The picture in the frame is square, as the game saves and shares every picture as a square.
constexpr Vec2i kPostcardPixels{1200, 900};
constexpr Vec2i kMapSize{1200, 2600};
constexpr Vec2i kStepSize{256, 256};
constexpr Vec2i kAnnouncementSize{1200, 750};

template <class T>
Status ReadInto(T& value, std::string_view resource) {
    // The target is assigned only once parsing has succeeded, so a failure leaves it as it was.
    // Parse errors get the resource's name in front; read errors are passed on unchanged.
    const auto text = ReadResource(resource);
    if (!text) return text.Error();
    auto read = FromJson<T>(*text, JsonForm::Exact);
    if (!read) return Failure{fmt::format("{}: {}", resource, read.Error().message)};
    value = *std::move(read);
    return {};
}

// A picture with code "fox" gets "fox.jpg", a collection with the same code "cover-fox.jpg", and
// the postcard with id 3 "postcard-3.jpg". The prefixes keep a picture and a collection that share
// a code from sharing a file.
void NameCuts(Catalogue& catalogue) {
    const auto name = [](Catalogue::Cut& cut, const std::string& stem, int maxWidth) {
        cut.fileName = stem + ".jpg";
        cut.maxWidth = maxWidth;
    };
    for (auto& picture : catalogue.pictures) name(picture.cut, picture.code, kPuzzleWidth);
    for (auto& collection : catalogue.collections) name(collection.cover, "cover-" + collection.code, kCoverWidth);
    for (auto& postcard : catalogue.journey.postcards)
        name(postcard.cut, fmt::format("postcard-{}", postcard.id), kPostcardPixels.x);
}

Status Check(const Catalogue& catalogue) {
    if (catalogue.FreePictures().empty()) return Failure{"The catalogue has no free picture"};
    // The message identifies a cut by its file name, so NameCuts has to run before this check.
    for (const auto& cut : catalogue.Cuts())
        if (!catalogue.sources.contains(cut.source) || cut.crop.size() != 4)
            return Failure{fmt::format("The catalogue gives {} no proper source and crop", cut.fileName)};
    for (const auto& code : catalogue.journey.levels)
        if (!catalogue.FindPicture(code)) return Failure{fmt::format("The catalogue has no picture {}", code)};
    return {};
}

}  // namespace

bool Catalogue::Picture::IsIn(const Category& category) const {
    return std::ranges::find(categories, category.code) != categories.end();
}

Result<Catalogue> Catalogue::Load() {
    Catalogue catalogue;
    if (const auto read = ReadInto(catalogue, "content/catalogue.json"); !read) return read.Error();
    // The translations must be read second: the first read replaces the whole catalogue, and its
    // Fields do not include them.
    if (const auto read = ReadInto(catalogue.translations, "content/translations.json"); !read) return read.Error();
    NameCuts(catalogue);
    if (const auto checked = Check(catalogue); !checked) return checked.Error();
    return catalogue;
}

const Catalogue::Picture* Catalogue::FindPicture(std::string_view code) const {
    const auto found = std::ranges::find(pictures, code, &Picture::code);
    return found == pictures.end() ? nullptr : &*found;
}

std::vector<const Catalogue::Picture*> Catalogue::FreePictures() const {
    std::vector<const Picture*> free;
    // A picture is free when none of its codes belongs to a collection. One without any categories
    // therefore counts as free too.
    for (const Picture& picture : pictures)
        if (std::ranges::none_of(collections, [&](const Category& collection) { return picture.IsIn(collection); }))
            free.push_back(&picture);
    return free;
}

std::vector<Catalogue::Cut> Catalogue::Cuts() const {
    std::vector<Cut> cuts;
    for (const Picture& picture : pictures) cuts.push_back(picture.cut);
    for (const Collection& collection : collections) cuts.push_back(collection.cover);
    for (const Postcard& postcard : journey.postcards) cuts.push_back(postcard.cut);
    return cuts;
}

std::vector<Catalogue::Drawing> Catalogue::Drawings() const {
    std::vector<Drawing> drawings = {{std::string(kMapDrawing), kMapSize},
                                     {std::string(kStepDrawing), kStepSize},
                                     {std::string(kAwardDrawing), kStepSize},
                                     {std::string(kAnnouncementDrawing), kAnnouncementSize}};
    std::set<std::string> frames;
    // The set lets each frame through once, so two postcards with the same frame add a single
    // drawing.
    for (const Postcard& postcard : journey.postcards)
        if (frames.insert(postcard.frame).second) drawings.push_back({postcard.frame, kPostcardPixels});
    return drawings;
}

std::string Catalogue::Translate(const std::string& text, std::string_view language) const {
    const auto entry = translations.find(text);
    if (entry == translations.end()) return text;
    // For "pt_BR" the candidates are "pt_BR" and then "pt". Without an underscore, find gives npos
    // and substr keeps the whole text, so "pt" is simply looked up twice.
    for (const std::string_view candidate : {language, language.substr(0, language.find('_'))})
        if (const auto found = entry->second.find(candidate); found != entry->second.end()) return found->second;
    return text;
}

}  // namespace mosaria

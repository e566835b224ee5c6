#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"
#include "platform/core/result.h"

namespace mosaria {

/// Everything the stand-in host has to offer, as assets/content/catalogue.json describes it.
struct Catalogue {
    /// A rectangle of an installed picture, which the build turns into a JPEG.
    struct Cut {
        /// A key of `sources`.
        std::string source;
        /// Left, top, width and height, in the source's pixels.
        std::vector<int> crop;
        /// These two follow from what the cut is for. Wider cuts are scaled down.
        std::string fileName;
        int maxWidth = 0;

        static void Fields(auto& self, auto& field) {
            field("source", self.source);
            field("crop", self.crop);
        }
    };

    struct Category {
        int id = 0;
        std::string code;
        std::string name;

        static void Fields(auto& self, auto& field) {
            field("id", self.id);
            field("code", self.code);
            field("name", self.name);
        }
    };

    /// A category that is bought with diamonds. Its pictures are in no other.
    struct Collection : Category {
        std::string description;
        Cut cover;

        static void Fields(auto& self, auto& field) {
            Category::Fields(self, field);
            field("description", self.description);
            Cut::Fields(self.cover, field);
        }
    };

    struct Picture {
        int id = 0;
        std::string code;
        std::string name;
        /// Codes of categories, or of one collection.
        std::vector<std::string> categories;
        Cut cut;

        bool IsIn(const Category& category) const;

        static void Fields(auto& self, auto& field) {
            field("id", self.id);
            field("code", self.code);
            field("name", self.name);
            field("categories", self.categories);
            Cut::Fields(self.cut, field);
        }
    };

    struct Postcard {
        int id = 0;
        int level = 0;
        /// The name of a drawing.
        std::string frame;
        Cut cut;

        static void Fields(auto& self, auto& field) {
            field("id", self.id);
            field("level", self.level);
            field("frame", self.frame);
            Cut::Fields(self.cut, field);
        }
    };

    struct Journey {
        int id = 0;
        std::string name;
        std::string description;
        std::string numberColor;
        std::string lineColor;
        std::string pathColor;
        /// Codes of pictures.
        std::vector<std::string> levels;
        std::vector<Postcard> postcards;

        static void Fields(auto& self, auto& field) {
            field("id", self.id);
            field("name", self.name);
            field("description", self.description);
            field("numberColor", self.numberColor);
            field("lineColor", self.lineColor);
            field("pathColor", self.pathColor);
            field("levels", self.levels);
            field("postcards", self.postcards);
        }
    };

    /// An SVG of assets/content/art, which the build turns into a PNG of this size.
    struct Drawing {
        std::string name;
        Vec2i size{0};
    };

    static constexpr std::string_view kMapDrawing = "journey-map";
    static constexpr std::string_view kStepDrawing = "journey-step";
    static constexpr std::string_view kAwardDrawing = "journey-award";
    static constexpr std::string_view kAnnouncementDrawing = "journey-announcement";

    /// Fails when a file is missing or malformed, or a name in it refers to nothing.
    static Result<Catalogue> Load();

    /// The files of the installed pictures.
    std::map<std::string, std::string> sources;
    std::vector<Category> categories;
    std::vector<Collection> collections;
    /// In the order in which they are listed, which keeps the cuts of one source apart.
    std::vector<Picture> pictures;
    Journey journey;
    /// By English text, then by language.
    std::map<std::string, std::map<std::string, std::string, std::less<>>> translations;

    /// Null for an unknown code.
    const Picture* FindPicture(std::string_view code) const;
    /// The pictures outside the collections; there is at least one.
    std::vector<const Picture*> FreePictures() const;
    std::vector<Cut> Cuts() const;
    std::vector<Drawing> Drawings() const;

    /// A regional language ("pt_BR") falls back to its family ("pt"), and that to the English `text` itself.
    std::string Translate(const std::string& text, std::string_view language) const;

    static void Fields(auto& self, auto& field) {
        field("sources", self.sources);
        field("categories", self.categories);
        field("collections", self.collections);
        field("pictures", self.pictures);
        field("journey", self.journey);
    }
};

}  // namespace mosaria

#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace mosaria {

struct Catalogue;

/// The resource folder in which the build leaves every picture of the catalogue, and the puzzles' thumbnails.
inline constexpr std::string_view kPreparedPictureFolder = "content/pictures/";
inline constexpr int kThumbnailSide = 512;

std::string DrawingFileName(std::string_view drawing);

/// "a.jpg" at 512 is "a_512x512.jpg".
std::string VariantFileName(std::string_view fileName, int side);

struct PictureFile {
    std::string bytes;
    std::string contentType;
};

/// The catalogue's pictures by file name. What the game asks for was prepared by the build and is only read here,
/// which is why nothing is cached; any other size is scaled on request. Safe on any thread.
class PictureFiles {
public:
    explicit PictureFiles(const Catalogue& catalogue);

    /// Whether this names a picture of the catalogue, or a size variant of one.
    bool Has(const std::string& fileName) const;

    Result<PictureFile> Read(const std::string& fileName) const;

private:
    struct Variant {
        std::string original;
        int side = 0;
    };

    std::optional<Variant> FindVariant(const std::string& fileName) const;

    std::set<std::string> originals_;
};

}  // namespace mosaria

/*
 * Finds and reads picture files by name, limited to the catalogue's pictures and square size
 * variants of them. The constructor copies the names of the originals into a set, which Has and
 * Read consult, with FindVariant taking a variant's name apart. Read prefers a prepared file and
 * scales the original when a variant has none.
 */
#include "content_host/picture_files.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "content_host/catalogue.h"
#include "platform/io/bitmap.h"
#include "platform/io/resources.h"

namespace mosaria {
namespace {

constexpr std::string_view kPng = ".png";

Result<std::string> ReadPrepared(const std::string& fileName) {
    return ReadResource(std::string(kPreparedPictureFolder) + fileName);
}

Result<std::string> ReadScaled(const std::string& fileName, int side) {
    const auto bytes = ReadPrepared(fileName);
    if (!bytes) return bytes.Error();
    const auto bitmap = DecodeImage(*bytes, side);
    if (!bitmap) return bitmap.Error();
    return fileName.ends_with(kPng) ? EncodePng(*bitmap) : EncodeJpeg(*bitmap);
}

}  // namespace

std::string DrawingFileName(std::string_view drawing) {
    return std::string(drawing).append(kPng);
}

std::string VariantFileName(std::string_view fileName, int side) {
    // The name must have a dot, since substr throws when rfind finds none.
    const std::size_t dot = fileName.rfind('.');
    return fmt::format("{0}_{1}x{1}{2}", fileName.substr(0, dot), side, fileName.substr(dot));
}

PictureFiles::PictureFiles(const Catalogue& catalogue) {
    for (const auto& cut : catalogue.Cuts()) originals_.insert(cut.fileName);
    for (const auto& drawing : catalogue.Drawings()) originals_.insert(DrawingFileName(drawing.name));
}

bool PictureFiles::Has(const std::string& fileName) const {
    return originals_.contains(fileName) || FindVariant(fileName);
}

Result<PictureFile> PictureFiles::Read(const std::string& fileName) const {
    if (!Has(fileName)) return Failure{"The catalogue has no such picture"};
    auto bytes = ReadPrepared(fileName);
    // The original is decoded only if the variant's own file could not be read.
    if (const auto variant = FindVariant(fileName); variant && !bytes)
        bytes = ReadScaled(variant->original, variant->side);
    if (!bytes) return bytes.Error();
    return PictureFile{*std::move(bytes), fileName.ends_with(kPng) ? "image/png" : "image/jpeg"};
}

std::optional<PictureFiles::Variant> PictureFiles::FindVariant(const std::string& fileName) const {
    const std::size_t mark = fileName.rfind('_');
    const std::size_t dot = fileName.find('.', mark);
    if (dot == std::string::npos) return std::nullopt;

    // "a_512x512.jpg" splits into the original "a.jpg" and the side 512, where from_chars stops at
    // the x. If no number can be read, side stays 0 and is turned down.
    Variant variant{fileName.substr(0, mark) + fileName.substr(dot)};
    std::from_chars(&fileName[mark + 1], &fileName[dot], variant.side);
    if (variant.side <= 0 || !originals_.contains(variant.original)) return std::nullopt;
    // Rebuilding the name accepts one spelling per size: "a_512x300.jpg" and "a_0512x0512.jpg"
    // both rebuild as "a_512x512.jpg" and so fail.
    if (VariantFileName(variant.original, variant.side) != fileName) return std::nullopt;
    return variant;
}

}  // namespace mosaria

// Prepares, in the resource folder, every picture of the catalogue for the content host, and the built-in pictures
// with their list. Doing it once here is what lets the host start at once and serve by reading files.

#include <fstream>
#include <iostream>
#include <stdexcept>

#include <fmt/core.h>

#include "content_host/catalogue.h"
#include "content_host/picture_files.h"
#include "content_host/picture_lists.h"
#include "platform/core/jobs.h"
#include "platform/io/bitmap.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/resources.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

// Turns an error into an exception that begins with the subject, so that the message printed by
// main tells which file or step failed. The value is moved out, which spares a copy of a large
// bitmap.
template <class T>
T OrThrow(Result<T> result, std::string_view subject) {
    if (!result) throw std::runtime_error(fmt::format("{}: {}", subject, result.Error().message));
    return *std::move(result);
}

/// Not WriteFile: a build that is cut short starts afresh, so two hundred waits for the disk would buy nothing.
void Save(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush is part of the test: without it a failed write could surface only when the file is
    // closed, where nothing would notice.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

// Deletes the old content first, so that files of pictures no longer in the catalogue do not
// linger.
void MakeEmpty(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

fs::path Prepared(std::string_view fileName) {
    return ResourceFolder() / kPreparedPictureFolder / fileName;
}

void SaveJpeg(const std::string& fileName, const Bitmap& bitmap) {
    Save(Prepared(fileName), OrThrow(EncodeJpeg(bitmap), fileName));
}

void PrepareCut(const Bitmap& source, const Catalogue::Cut& cut) {
    // The crop is x, y, width and height, in pixels of the source.
    const Vec2i size{cut.crop[2], cut.crop[3]};
    Bitmap picture = Cropped(source, {cut.crop[0], cut.crop[1]}, size);
    if (picture.size != size) throw std::runtime_error(cut.fileName + " reaches beyond its source");
    // Shrinks but never enlarges. Adding half the divisor rounds to the nearest pixel: 3000 by
    // 2000 with a maximum width of 1600 gives exactly 1600 by 1067, where plain division would
    // give 1066. The products must fit in an int.
    if (size.x > cut.maxWidth) picture = Resized(picture, (size * cut.maxWidth + size.x / 2) / size.x);
    SaveJpeg(cut.fileName, picture);

    const bool isPuzzle = size.x == size.y;
    // PrepareBuiltInPictures copies these thumbnails, so a built-in picture needs a square cut.
    if (isPuzzle) SaveJpeg(VariantFileName(cut.fileName, kThumbnailSide), Resized(picture, Vec2i(kThumbnailSide)));
}

/// Source by source, since decoding one costs more than all its cuts.
void PrepareCuts(const Catalogue& catalogue) {
    // Copied into a vector because the parallel jobs reach their source by index.
    const std::vector<std::pair<std::string, std::string>> sources(catalogue.sources.begin(), catalogue.sources.end());
    const auto cuts = catalogue.Cuts();
    ParallelFor(std::ssize(sources), [&](int index) {
        const auto& [name, file] = sources[index];
        const std::string bytes = OrThrow(ReadFile(file), "install the picture packages of packages.txt");
        const Bitmap source = OrThrow(DecodeImage(bytes), file);
        for (const auto& cut : cuts)
            if (cut.source == name) PrepareCut(source, cut);
    });
}

void PrepareDrawings(const Catalogue& catalogue) {
    const auto drawings = catalogue.Drawings();
    ParallelFor(std::ssize(drawings), [&](int index) {
        const auto& [name, size] = drawings[index];
        const Bitmap drawn = OrThrow(RasteriseSvg(OrThrow(ReadResource("content/art/" + name), name), size), name);
        // Stored as PNG, which can hold transparency, unlike JPEG.
        Save(Prepared(DrawingFileName(name)), OrThrow(EncodePng(drawn), name));
    });
}

void PrepareBuiltInPictures(const Catalogue& catalogue) {
    const fs::path folder = ResourceFolder() / "PrePic";
    MakeEmpty(folder);
    const CategoryPresetDataResponse presets{ListBuiltInPictures(catalogue)};
    for (const auto& preset : *presets.PresetPictures) {
        const std::string& fileName = catalogue.FindPicture(preset.Code)->cut.fileName;
        // copy_file throws when the target exists. The folder was just emptied, so that would take
        // two presets with the same code.
        fs::copy_file(Prepared(VariantFileName(fileName, kThumbnailSide)), folder / (preset.Code + ".jpg"));
        fs::copy_file(Prepared(fileName), folder / (preset.Code + "_big.jpg"));
    }
    Save(ResourceFolder() / "CategoryPresetData.json", ToJson(presets, JsonForm::Stored));
}

// The order matters. The catalogue is loaded before anything is deleted, so one that fails to load
// leaves the earlier output alone. The folder is emptied before the cuts go into it, and the
// built-in pictures come after the cuts because they are copies of them.
void PrepareAll() {
    const Catalogue catalogue = OrThrow(Catalogue::Load(), "catalogue");
    MakeEmpty(Prepared(""));
    PrepareCuts(catalogue);
    PrepareDrawings(catalogue);
    PrepareBuiltInPictures(catalogue);
}

}  // namespace
}  // namespace mosaria

// An exception that gets here becomes one line on the error stream and exit code 1, by which a
// build script can tell the failure.
int main() try { mosaria::PrepareAll(); } catch (const std::exception& failure) {
    std::cerr << "mosaria-pictures: " << failure.what() << '\n';
    return 1;
}

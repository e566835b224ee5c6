/*
 * Provides a journey's background and icons as textures, from files in a folder per journey or,
 * failing that, by download. EnsureJourneyTextures loads the three in turn, and LoadSingleTexture
 * tries the file, downloads if needed and prepares the texture. Reading, decoding and storing run
 * on workers while the coroutines await them. The loader's own members keep the last textures
 * loaded.
 */
#include "services/progress/journey_texture_loader.h"

#include "model/settings.h"
#include "platform/core/jobs.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/files.h"
#include "platform/io/http.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPngSignature = "\x89PNG";

Future<Result<Bitmap>> ReadStored(fs::path file) {
    return RunOnWorker([file = std::move(file)]() -> Result<Bitmap> {
        const auto bytes = ReadFile(file);
        return bytes ? DecodeImage(*bytes) : bytes.Error();
    });
}

// Bytes that already begin as PNG are stored unchanged, and others are encoded again so that the
// content fits the file's name. A failure to store is only logged, and the picture is still
// returned.
Future<Result<Bitmap>> DecodeAndStoreAsPng(std::string bytes, fs::path file) {
    return RunOnWorker([bytes = std::move(bytes), file = std::move(file)] {
        Result<Bitmap> picture = DecodeImage(bytes);
        if (!picture) return picture;
        const Result<std::string> png = bytes.starts_with(kPngSignature) ? bytes : EncodePng(*picture);
        if (const Status stored = png ? WriteFile(file, *png) : png.Error(); !stored)
            LogError("A journey picture could not be stored: {}", stored.Error().message);
        return picture;
    });
}

}  // namespace

JourneyTextureLoader& JourneyTextureLoader::Instance() {
    return PerRun<JourneyTextureLoader>();
}

Task<Result<JourneyLocalTextures>> JourneyTextureLoader::EnsureJourneyTextures(JourneyData data) {
    using namespace Settings::GameData;
    const fs::path folder = DataFolder() / SaveFolderPath / JourneyFolderPath / std::to_string(data.journeyId);
    JourneyLocalTextures textures;
    // Each row ties a URL and a file name to the two places its texture goes. The references to
    // data and textures hold across the awaits because both live in the coroutine itself.
    const struct {
        const std::string& url;
        std::string_view fileName;
        TexturePtr& collected;
        TexturePtr& kept;
    } pictures[] = {{data.bgPicUrl, "bg.png", textures.Bg, bg},
                    {data.awardIcon, "award.png", textures.Award, awardIcon},
                    {data.normalStepIcon, "normal.png", textures.Normal, normalIcon}};

    for (const auto& picture : pictures) {
        auto loading = LoadSingleTexture(picture.url, folder / picture.fileName);
        const Result<TexturePtr> texture = co_await loading;
        // The first failure ends the whole load, and the pictures after it are not tried.
        if (!texture) co_return texture.Error();
        picture.kept = picture.collected = *texture;
    }
    co_return textures;
}

Task<Result<TexturePtr>> JourneyTextureLoader::LoadSingleTexture(std::string url, fs::path localPath) {
    // The step icons are shown at a fraction of their size.
    constexpr TextureOptions kOptions{.mipmaps = true};

    auto reading = ReadStored(localPath);
    Result<Bitmap> picture = co_await reading;
    // A missing file and one that cannot be decoded both lead here, and a picture downloaded in
    // its place is stored under the same path.
    if (!picture) {
        auto download = HttpClient::Current().Send({.url = url});
        Result<std::string> bytes = co_await download;
        if (!bytes) co_return Failure{"Download failed: " + bytes.Error().message};
        auto storing = DecodeAndStoreAsPng(*std::move(bytes), localPath);
        picture = co_await storing;
        if (!picture) co_return Failure{"Texture content is null"};
    }
    auto preparing = PrepareTexture(*std::move(picture), kOptions);
    co_return co_await preparing;
}

}  // namespace mosaria

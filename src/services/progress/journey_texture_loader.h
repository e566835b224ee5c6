#pragma once

#include <filesystem>
#include <string>

#include "model/journey_records.h"
#include "platform/core/result.h"
#include "platform/render/texture.h"

namespace mosaria {

/// The pictures of a journey's map.
struct JourneyLocalTextures {
    TexturePtr Bg;
    TexturePtr Award;
    TexturePtr Normal;
};

/// Keeps each journey's map pictures in a folder of its own, out of reach of the picture cache's trimming.
class JourneyTextureLoader {
public:
    static JourneyTextureLoader& Instance();

    /// The pictures loaded last. After a failure, those before it are the new journey's.
    TexturePtr bg;
    TexturePtr awardIcon;
    TexturePtr normalIcon;

    /// Loads the background and the two step icons in turn, and stops at the first that cannot be had.
    Task<Result<JourneyLocalTextures>> EnsureJourneyTextures(JourneyData data);

    /// From the file if it decodes, else from the network and into the file. A picture that cannot be stored is
    /// logged and given all the same.
    static Task<Result<TexturePtr>> LoadSingleTexture(std::string url, std::filesystem::path localPath);
};

}  // namespace mosaria

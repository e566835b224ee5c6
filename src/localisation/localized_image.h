#pragma once

#include <vector>

#include "localisation/language.h"
#include "localisation/localized_component.h"
#include "platform/render/sprite.h"

namespace mosaria {

class Image;

struct LanguageImageData {
    LanguageType language;
    SpritePtr sprite;
};

/// Gives the Image on its node the sprite of the current language.
class LocalizedImage : public LocalizedComponent {
public:
    /// The image's own sprite, when the layout sets none.
    SpritePtr defaultSprite;
    /// When false, a language without a sprite keeps the one that is showing.
    bool useDefaultIfNotFound = true;

    void SetLanguageImages(std::vector<LanguageImageData> images);
    /// Replaces the language's sprite when it has one.
    void AddLanguageImage(LanguageType language, SpritePtr sprite);
    void UpdateImage();

private:
    bool Bind() override;
    void Refresh() override { UpdateImage(); }

    std::vector<LanguageImageData> languageImages_;
    Image* image_ = nullptr;
};

}  // namespace mosaria

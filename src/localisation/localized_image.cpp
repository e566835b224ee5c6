/*
 * Swaps the sprite of the node's Image to suit the current language. The base class calls Bind and
 * then refreshes through UpdateImage, which the setters also call, so a change to the list shows
 * at once on a bound component.
 */
#include "localisation/localized_image.h"

#include "localisation/localization_manager.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

namespace mosaria {

bool LocalizedImage::Bind() {
    image_ = GetNode().Get<Image>();
    if (!image_) {
        LogWarning("LocalizedImage on {}: No Image component found!", GetNode().Name());
        return false;
    }
    // Has to happen before the first refresh, which may replace the image's own sprite and so lose
    // the fallback.
    if (!defaultSprite) defaultSprite = image_->GetSprite();
    return true;
}

void LocalizedImage::SetLanguageImages(std::vector<LanguageImageData> images) {
    languageImages_ = std::move(images);
    UpdateImage();
}

void LocalizedImage::AddLanguageImage(LanguageType language, SpritePtr sprite) {
    const auto entry = std::ranges::find(languageImages_, language, &LanguageImageData::language);
    if (entry == languageImages_.end())
        languageImages_.push_back({language, std::move(sprite)});
    else
        entry->sprite = std::move(sprite);
    UpdateImage();
}

void LocalizedImage::UpdateImage() {
    // The setters may run before Bind has found the image. Their data is kept, and the refresh
    // that follows binding applies it.
    if (!image_) return;
    const LanguageType current = LocalizationManager::Instance().CurrentLanguage();
    // An entry with a null sprite is passed over, so that language gets the default like one
    // without an entry.
    const auto entry = std::ranges::find_if(languageImages_,
                                            [&](const auto& each) { return each.language == current && each.sprite; });
    if (entry != languageImages_.end())
        image_->SetSprite(entry->sprite);
    else if (useDefaultIfNotFound && defaultSprite)
        image_->SetSprite(defaultSprite);
}

}  // namespace mosaria

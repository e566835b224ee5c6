#pragma once

#include <string_view>

#include "services/media/audio_service.h"

namespace mosaria {

/// Silent in a scene without the audio service.
inline void PlayGameSound(std::string_view name, float volume = 1) {
    if (AudioService* audio = AudioService::Instance()) audio->PlaySfx(name, volume);
}

}  // namespace mosaria

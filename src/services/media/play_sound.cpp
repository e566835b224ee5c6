/*
 * Spares callers the audio service's header and the null check on its instance.
 */
#include "services/media/play_sound.h"

#include "services/media/audio_service.h"

namespace mosaria {

void PlaySound(std::string_view name, float volume) {
    if (AudioService* audio = AudioService::Instance()) audio->PlaySfx(name, volume);
}

}  // namespace mosaria

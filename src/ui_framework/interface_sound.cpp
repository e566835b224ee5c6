/*
 * Looks the audio service up on each call, so callers need not hold it.
 */
#include "ui_framework/interface_sound.h"

#include "services/media/audio_service.h"

namespace mosaria {

void PlayInterfaceSound(const std::string& name) {
    if (AudioService* audio = AudioService::Instance()) audio->PlaySfx(name);
}

}  // namespace mosaria

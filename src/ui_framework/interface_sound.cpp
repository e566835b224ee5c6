#include "ui_framework/interface_sound.h"

#include "platform/audio/audio.h"

namespace mosaria {

void PlayInterfaceSound(const std::string& name) {
    if (const AudioClipPtr clip = LoadAudioClip("sounds/" + name)) AudioOutput::Current().Play(*clip, 1, false);
}

}  // namespace mosaria

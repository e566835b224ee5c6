#include "ui_framework/tween/value_tweens.h"

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace mosaria {

void VolumeTween::Write(const float& volume) {
    if (auto* audioSource = GetNode().Get<AudioSource>()) {
        audioSource->SetVolume(volume);
        return;
    }
    StopTween(false);
    LogWarning("AudioSource is missing {}", GetNode().Name());
}

}  // namespace mosaria

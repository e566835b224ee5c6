#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/single_instance.h"

namespace mosaria {

/// Loops the background music across scenes, and holds the music switch.
class MusicManager : public Component, public SingleInstance<MusicManager> {
public:
    /// The clip of the node's source, when the layout sets none.
    AudioClipPtr backgroundMusic;
    float volume = 1;
    bool playOnStart = true;

    /// Does nothing while the music is switched off or already playing.
    void PlayBackgroundMusic();
    static bool IsMusicMute();
    void SetMusicMute(bool isMute);

private:
    void OnCreated() override;
    void OnStart() override;
    void ApplySwitch();

    AudioSource* audioSource_ = nullptr;
};

}  // namespace mosaria

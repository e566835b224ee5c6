#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace mosaria {

/// A sound among the resources.
struct AudioClip {
    std::string path;
    float seconds = 0;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Loads a WAV resource such as "sounds/click", once per run. A missing or broken one is logged and gives null.
AudioClipPtr LoadAudioClip(std::string_view path);

/// Where sound goes: the speakers, or a record of what would have been heard. Volumes run from 0 to 1.
class AudioOutput {
public:
    using Voice = int;

    virtual ~AudioOutput() = default;
    static AudioOutput& Current();

    /// A voice is never handed out twice; one that has ended is ignored by the other calls.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    /// Holds every voice where it is while the application is in the background.
    virtual void SetPaused(bool paused) = 0;
};

/// Plays one clip of its own, and any number of others once each. Its own clip stops when it is destroyed.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    /// At `volume` times the source's, over whatever is playing.
    void PlayOnce(const AudioClip& sound, float volume = 1);

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    void SetMuted(bool muted);

private:
    void OnDestroyed() override;
    float AudibleVolume() const { return isMuted_ ? 0 : volume_; }
    void ApplyVolume();

    std::optional<AudioOutput::Voice> voice_;
    float volume_ = 1;
    bool isMuted_ = false;
};

}  // namespace mosaria

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/single_instance.h"
#include "services/settings/repositories.h"

namespace mosaria {

/// Plays the sounds of the data handler's repository by name, and holds the sound and vibration switches.
class AudioService : public Component, public SingleInstance<AudioService> {
public:
    /// The source on the same node, when the layout sets none.
    AudioSource* audioSource = nullptr;

    /// A sound that has only just started is not started again.
    void PlaySfx(std::string_view name, float volume = 1, int clipIndex = kRandomClip);
    void PlaySfx(std::string_view name, AudioSource* source, float volume, int clipIndex);

    static bool IsAudioMute();
    static void SetAudioMute(bool isMute);
    static bool IsVibrationMute();
    static void SetVibrationMute(bool isMute);
    /// From 0 (80 dB down) to 1 (full level), for music too. Does nothing while there is no instance.
    static void SetMasterVolume(float value);

private:
    struct CachedAudioData {
        float duration = 0;
        float durationLeft = 0;

        float Progress() const { return (duration - durationLeft) / duration; }
    };

    void OnCreated() override;
    void OnFrame(float seconds) override;
    /// Notes that the sound starts, or returns false when it is too soon for that.
    bool BeginPlaying(const SerializedAudioData& sound, const AudioClip& clip);

    std::map<std::string, CachedAudioData> currentlyPlayed_;
};

}  // namespace mosaria

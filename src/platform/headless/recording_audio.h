#pragma once

#include <vector>

#include "platform/audio/audio.h"

namespace mosaria {

/// Keeps a record of what would have been heard.
class RecordingAudio final : public AudioOutput {
public:
    struct Played {
        std::string path;
        float volume = 1;
        /// In RunSeconds; infinite for a loop that has not been stopped.
        double endsAt = 0;
    };

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override { played.at(voice).volume = volume; }
    void SetMasterVolume(float volume) override { masterVolume = volume; }
    void SetPaused(bool paused) override { isPaused = paused; }

    /// How often the clip at `path` was started.
    int Count(std::string_view path) const;

    /// A voice is an index into this.
    std::vector<Played> played;
    float masterVolume = 1;
    bool isPaused = false;
};

}  // namespace mosaria

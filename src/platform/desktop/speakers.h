#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace mosaria {

/// Plays through the sound device. Without one it says so once and stays silent.
class Speakers final : public AudioOutput {
public:
    Speakers();
    ~Speakers() override;
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;

private:
    class Stream;

    bool IsStreaming(Voice voice) const { return stream_ && voice == streamVoice_; }
    void SetStreamVolume(float volume);
    Mix_Chunk* Samples(const AudioClip& clip);
    std::optional<int> ChannelOf(Voice voice) const;

    bool isOpen_ = false;
    std::map<std::string, Mix_Chunk*> samplesByPath_;
    /// The voice that each of the mixer's channels played last.
    std::vector<Voice> voices_;
    Voice latestVoice_ = 0;

    std::unique_ptr<Stream> stream_;
    Voice streamVoice_ = 0;
    float streamVolume_ = 1;
    float masterVolume_ = 1;
};

}  // namespace mosaria

/*
 * Sounds clips through SDL_mixer by one of two routes. A looping clip takes the mixer's single
 * music stream if that is unheld, and any other clip takes a free channel. Play numbers each call
 * with a new voice, and the other methods look that voice up on both routes, so one found on
 * neither is ignored. When the device cannot be opened, Play still hands out voices but nothing
 * sounds.
 */
#include "platform/desktop/speakers.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/log.h"
#include "platform/core/maths.h"
#include "platform/io/resources.h"

namespace mosaria {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// About 12 ms: a piece must be heard as it is seen to click home.
constexpr int kBufferSamples = 512;
constexpr int kChannels = 24;
constexpr int kAnyChannel = -1;

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

/// The one looping clip that is read as it plays: loading a minute of music whole would hold up the first frame.
class Speakers::Stream {
public:
    explicit Stream(Mix_Music* music) : music_(music) { Mix_PlayMusic(music_, -1); }
    ~Stream() { Mix_FreeMusic(music_); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    static std::unique_ptr<Stream> Open(const AudioClip& clip) {
        const auto file = FindResource(clip.path);
        Mix_Music* music = file ? Mix_LoadMUS(file->c_str()) : nullptr;
        return music ? std::make_unique<Stream>(music) : nullptr;
    }

private:
    Mix_Music* music_;
};

Speakers::Speakers() {
    isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
    // New entries are 0, which Play does not hand out because it counts up from 1, so an unused
    // channel matches no voice.
    if (isOpen_)
        voices_.resize(Mix_AllocateChannels(kChannels));
    else
        LogWarning("There is no sound device, so the game is silent: {}", SDL_GetError());
}

Speakers::~Speakers() {
    // The order matters: the stream frees its music while the mixer is still open, and the
    // channels are halted before their samples are freed.
    stream_.reset();
    if (isOpen_) Mix_HaltChannel(kAnyChannel);
    for (const auto& [path, samples] : samplesByPath_) Mix_FreeChunk(samples);
    if (isOpen_) Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Speakers::Samples(const AudioClip& clip) {
    Mix_Chunk*& samples = samplesByPath_[clip.path];
    if (samples) return samples;
    if (const auto file = FindResource(clip.path)) samples = Mix_LoadWAV(file->c_str());
    return samples;
}

AudioOutput::Voice Speakers::Play(const AudioClip& clip, float volume, bool loop) {
    const Voice voice = ++latestVoice_;
    // If the clip cannot be opened, the stream stays empty, this voice is silent and the next loop
    // may claim the stream.
    if (isOpen_ && loop && !stream_) {
        SetStreamVolume(volume);
        stream_ = Stream::Open(clip);
        streamVoice_ = voice;
        return voice;
    }
    Mix_Chunk* samples = isOpen_ ? Samples(clip) : nullptr;
    // With every channel busy the mixer answers -1, and the new clip is dropped instead of cutting
    // off one that is playing.
    const int channel = samples ? Mix_GroupAvailable(kAnyChannel) : kAnyChannel;
    if (channel == kAnyChannel) return voice;
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    voices_[channel] = voice;
    return voice;
}

std::optional<int> Speakers::ChannelOf(Voice voice) const {
    // A reused channel holds the newer voice, so a late Stop for the older one leaves the new clip
    // alone.
    const auto found = std::ranges::find(voices_, voice);
    if (found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
}

void Speakers::Stop(Voice voice) {
    if (IsStreaming(voice)) stream_.reset();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

bool Speakers::IsPlaying(Voice voice) const {
    const auto channel = ChannelOf(voice);
    return IsStreaming(voice) || (channel && Mix_Playing(*channel));
}

/// The mixer's master volume does not reach its stream.
void Speakers::SetStreamVolume(float volume) {
    // The clip's own level is kept apart from the master's so that either can change later: 0.5
    // under a master of 0.5 gives 0.25, which is 32 of the mixer's 128.
    streamVolume_ = volume;
    Mix_VolumeMusic(ToMixerVolume(volume * masterVolume_));
}

void Speakers::SetVolume(Voice voice, float volume) {
    if (IsStreaming(voice)) SetStreamVolume(volume);
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixerVolume(volume));
}

void Speakers::SetMasterVolume(float volume) {
    if (!isOpen_) return;
    masterVolume_ = volume;
    Mix_MasterVolume(ToMixerVolume(volume));
    SetStreamVolume(streamVolume_);
}

void Speakers::SetPaused(bool paused) {
    if (!isOpen_) return;
    paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace mosaria

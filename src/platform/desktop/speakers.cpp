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

Speakers::Speakers() {
    isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
    if (isOpen_)
        voices_.resize(Mix_AllocateChannels(kChannels));
    else
        LogWarning("There is no sound device, so the game is silent: {}", SDL_GetError());
}

Speakers::~Speakers() {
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
    Mix_Chunk* samples = isOpen_ ? Samples(clip) : nullptr;
    const int channel = samples ? Mix_GroupAvailable(kAnyChannel) : kAnyChannel;
    if (channel == kAnyChannel) return voice;
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    voices_[channel] = voice;
    return voice;
}

std::optional<int> Speakers::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    if (found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
}

void Speakers::Stop(Voice voice) {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

bool Speakers::IsPlaying(Voice voice) const {
    const auto channel = ChannelOf(voice);
    return channel && Mix_Playing(*channel);
}

void Speakers::SetVolume(Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixerVolume(volume));
}

void Speakers::SetMasterVolume(float volume) {
    if (isOpen_) Mix_MasterVolume(ToMixerVolume(volume));
}

void Speakers::SetPaused(bool paused) {
    if (isOpen_) paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel);
}

}  // namespace mosaria

/*
 * Turns WAV resources into clips that hold a path and a length, and plays them on the run's audio
 * output. A source keeps the voice of its own clip, so that later calls can stop it or change its
 * volume. One-off sounds are started without keeping their voice.
 */
#include "platform/audio/audio.h"

#include <map>

#include <SDL_audio.h>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/resources.h"

namespace mosaria {
namespace {

struct LoadedClips {
    std::map<std::string, AudioClipPtr, std::less<>> byPath;
};

AudioClipPtr ReadClip(std::string_view path) {
    const auto file = FindResource(path);
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    if (!file || !SDL_LoadWAV(file->c_str(), &format, &samples, &byteCount)) {
        LogError("The sound {} is missing or cannot be read", path);
        return nullptr;
    }
    SDL_FreeWAV(samples);
    // 16-bit stereo at 44100 Hz takes 44100 * 2 * 16 / 8 = 176400 bytes a second, so 352800 bytes
    // last 2 seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return std::make_shared<AudioClip>(std::string(path), static_cast<float>(byteCount) / bytesPerSecond);
}

}  // namespace

AudioClipPtr LoadAudioClip(std::string_view path) {
    auto& byPath = PerRun<LoadedClips>().byPath;
    const auto found = byPath.find(path);
    // A null clip is stored too, so a missing sound is searched for and logged once per run.
    return found != byPath.end() ? found->second : byPath.emplace(path, ReadClip(path)).first->second;
}

AudioOutput& AudioOutput::Current() {
    return PerRun<AudioOutput>();
}

void AudioSource::Play() {
    Stop();
    // A muted source still starts its voice, at volume 0, so unmuting brings the clip in midway.
    if (clip) voice_ = AudioOutput::Current().Play(*clip, AudibleVolume(), loop);
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(voice_, std::nullopt)) AudioOutput::Current().Stop(*voice);
}

bool AudioSource::IsPlaying() const {
    return voice_ && AudioOutput::Current().IsPlaying(*voice_);
}

void AudioSource::PlayOnce(const AudioClip& sound, float volume) {
    // Once started, this sound no longer follows Stop, SetVolume or SetMuted.
    if (!isMuted_) AudioOutput::Current().Play(sound, volume * volume_, false);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    isMuted_ = muted;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (voice_) AudioOutput::Current().SetVolume(*voice_, AudibleVolume());
}

void AudioSource::OnDestroyed() {
    Stop();
}

}  // namespace mosaria

/*
 * Plays sounds by name, unless they are muted, cannot be found or have started too recently.
 * BeginPlaying notes each start in currentlyPlayed_, and OnFrame counts the entries down and drops
 * the finished ones, so the repeat check relies on frames arriving. The switches live in the
 * preferences, where OnCreated fills in missing ones.
 */
#include "services/media/audio_service.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/io/preferences.h"
#include "services/media/music_manager.h"
#include "services/settings/data_handler.h"

namespace mosaria {
namespace {

constexpr std::string_view kAudioMuteKey = "AudioMute";
constexpr std::string_view kVibrationMuteKey = "VibrationMute";
constexpr float kQuietestDecibels = -80;

}  // namespace

void AudioService::PlaySfx(std::string_view name, float volume, int clipIndex) {
    PlaySfx(name, audioSource, volume, clipIndex);
}

void AudioService::PlaySfx(std::string_view name, AudioSource* source, float volume, int clipIndex) {
    if (IsAudioMute()) return;
    if (!source) return LogWarning("AudioService have no audio source attached.");
    const DataHandler* data = DataHandler::Instance();
    const SerializedAudioData* sound = data ? data->audioRepository.GetByName(name) : nullptr;
    if (!sound) return LogWarning("No audio data with name: {}", name);

    const AudioClipPtr clip = sound->GetClip(clipIndex);
    if (clip && BeginPlaying(*sound, *clip)) source->PlayOnce(*clip, volume);
}

bool AudioService::BeginPlaying(const SerializedAudioData& sound, const AudioClip& clip) {
    const auto [entry, isNew] = currentlyPlayed_.try_emplace(sound.id, CachedAudioData{.duration = clip.seconds});
    CachedAudioData& playing = entry->second;
    // Progress runs from 0 at the start towards 1. A 2 s clip with 1.5 s left is at (2 - 1.5) / 2
    // = 0.25, so a threshold of 0.3 refuses it.
    if (!isNew && playing.Progress() <= sound.repeatThreshold) return false;
    playing.durationLeft = playing.duration;
    return true;
}

bool AudioService::IsAudioMute() {
    return Prefs().GetInt(kAudioMuteKey) == 1;
}

void AudioService::SetAudioMute(bool isMute) {
    Prefs().SetInt(kAudioMuteKey, isMute);
}

bool AudioService::IsVibrationMute() {
    return Prefs().GetInt(kVibrationMuteKey) == 1;
}

void AudioService::SetVibrationMute(bool isMute) {
    Prefs().SetInt(kVibrationMuteKey, isMute);
}

void AudioService::SetMasterVolume(float value) {
    // The scale is linear in decibels, not in amplitude: 0.5 gives -40 dB, a factor of 0.01, and 0
    // gives 0.0001 rather than full silence.
    const float decibels = Clamp01(1 - value) * kQuietestDecibels;
    if (Instance()) AudioOutput::Current().SetMasterVolume(std::pow(10.0f, decibels / 20));
}

void AudioService::OnCreated() {
    if (!ClaimInstance()) return;
    if (!audioSource) audioSource = GetNode().Get<AudioSource>();
    // Whoever had switched the music off before sounds had a switch of their own wants silence.
    if (!Prefs().Has(kAudioMuteKey)) SetAudioMute(MusicManager::IsMusicMute());
    if (!Prefs().Has(kVibrationMuteKey)) SetVibrationMute(false);
}

void AudioService::OnFrame(float seconds) {
    for (auto& [name, playing] : currentlyPlayed_) playing.durationLeft -= seconds;
    // Once its entry is gone, a sound may start again whatever its threshold.
    std::erase_if(currentlyPlayed_, [](const auto& entry) { return entry.second.durationLeft <= 0; });
}

}  // namespace mosaria

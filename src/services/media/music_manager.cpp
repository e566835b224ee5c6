/*
 * Keeps one audio source looping the background clip and obeying a mute switch that is stored in
 * the preferences, not in a member. OnCreated must have set up the source before anything plays;
 * after that each change goes through ApplySwitch, which copies the stored switch and the volume
 * to the source.
 */
#include "services/media/music_manager.h"

#include "platform/core/log.h"
#include "platform/io/preferences.h"
#include "platform/scene/stage.h"
#include "services/settings/shared_preferences.h"

namespace mosaria {

void MusicManager::PlayBackgroundMusic() {
    if (!backgroundMusic) return LogWarning("MusicManager backgroundMusic is not assigned.");
    // Swapped only when it differs, so that a repeated call does not restart the music.
    if (audioSource_->clip != backgroundMusic) {
        audioSource_->Stop();
        audioSource_->clip = backgroundMusic;
    }
    ApplySwitch();
    if (!IsMusicMute() && !audioSource_->IsPlaying()) audioSource_->Play();
}

// Only a stored 1 mutes.
bool MusicManager::IsMusicMute() {
    return Prefs().GetInt(kMusicMuteKey) == 1;
}

void MusicManager::SetMusicMute(bool isMute) {
    // Stored first, because ApplySwitch and PlayBackgroundMusic both read the switch back from the
    // preferences.
    Prefs().SetInt(kMusicMuteKey, isMute);
    ApplySwitch();
    if (isMute)
        audioSource_->Stop();
    else
        PlayBackgroundMusic();
}

void MusicManager::OnCreated() {
    if (!ClaimInstance()) return;
    Stage::Current().KeepAcrossScenes(GetNode());
    audioSource_ = &GetNode().GetOrAdd<AudioSource>();
    // The clip is then written back, so source and member agree whichever of them was set.
    if (!backgroundMusic) backgroundMusic = audioSource_->clip;
    audioSource_->clip = backgroundMusic;
    audioSource_->loop = true;
    ApplySwitch();
}

void MusicManager::OnStart() {
    if (playOnStart) PlayBackgroundMusic();
}

void MusicManager::ApplySwitch() {
    audioSource_->SetMuted(IsMusicMute());
    audioSource_->SetVolume(volume);
}

}  // namespace mosaria

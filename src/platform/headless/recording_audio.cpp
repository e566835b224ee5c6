/*
 * Logs each clip that is started and works out from the run's clock whether it would still be
 * sounding.
 */
#include "platform/headless/recording_audio.h"

#include <algorithm>
#include <limits>

#include "platform/core/clock.h"

namespace mosaria {

AudioOutput::Voice RecordingAudio::Play(const AudioClip& clip, float volume, bool loop) {
    played.push_back({clip.path, volume, loop ? std::numeric_limits<double>::infinity() : RunSeconds() + clip.seconds});
    return static_cast<Voice>(played.size()) - 1;
}

void RecordingAudio::Stop(Voice voice) {
    // The check keeps the earlier end time of a clip that has already run out. A voice that was
    // never handed out makes at() throw.
    if (IsPlaying(voice)) played.at(voice).endsAt = RunSeconds();
}

bool RecordingAudio::IsPlaying(Voice voice) const {
    return RunSeconds() < played.at(voice).endsAt;
}

int RecordingAudio::Count(std::string_view path) const {
    return static_cast<int>(std::ranges::count(played, path, &Played::path));
}

}  // namespace mosaria

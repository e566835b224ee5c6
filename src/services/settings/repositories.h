#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/scene/node.h"

namespace mosaria {

/// As a clip index: any clip of the entry.
inline constexpr int kRandomClip = -1;

/// Empty when there is no such clip.
template <class Clip>
Clip PickClip(const std::vector<Clip>& clips, int clipIndex) {
    const int count = static_cast<int>(clips.size());
    if (clipIndex == kRandomClip) clipIndex = count > 1 ? GameRandom().Range(0, count) : 0;
    return clipIndex >= 0 && clipIndex < count ? clips[clipIndex] : Clip{};
}

struct SerializedAudioData {
    std::string id;
    /// The share of the clip that must have played before the sound may start again.
    float repeatThreshold = 0.2f;
    std::vector<AudioClipPtr> clips;

    AudioClipPtr GetClip(int clipIndex) const { return PickClip(clips, clipIndex); }
};

struct SerializedEffectData {
    std::string id;
    /// For how many seconds the effect stays.
    float duration = 1;
    std::vector<Template> clips;

    Template GetClip(int clipIndex) const { return PickClip(clips, clipIndex); }
};

template <class Entry>
struct NamedRepository {
    std::vector<Entry> data;

    /// The first entry with that id, or null.
    const Entry* GetByName(std::string_view name) const {
        const auto entry = std::ranges::find(data, name, &Entry::id);
        return entry == data.end() ? nullptr : &*entry;
    }
};

using AudioRepository = NamedRepository<SerializedAudioData>;
using EffectRepository = NamedRepository<SerializedEffectData>;

/// The templates of screens that are not registered under a path.
struct UIRepository {
    struct Overlay {
        std::type_index screenType;
        Template build;
    };
    std::vector<Overlay> dynamicOverlays;

    /// The first template of that screen, or null.
    const Template* GetOverlay(std::type_index screenType) const {
        const auto overlay = std::ranges::find(dynamicOverlays, screenType, &Overlay::screenType);
        return overlay == dynamicOverlays.end() ? nullptr : &overlay->build;
    }
    template <class T>
    const Template* GetOverlay() const {
        return GetOverlay(typeid(T));
    }
};

}  // namespace mosaria

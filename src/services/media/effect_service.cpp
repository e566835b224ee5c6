/*
 * Looks up an effect by name in the data handler's repository, builds it under the parent, and
 * lets one tween both scale it and end its life. Both public calls go through StartEffect and
 * place the node only once it has been built, so an effect that cannot be found costs a warning
 * and nothing else.
 */
#include "services/media/effect_service.h"

#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "services/settings/data_handler.h"

namespace mosaria {
namespace {

/// Builds the effect, if there is such a one, and has it scale to `finalScale` and go.
Node* StartEffect(std::string_view name, Node& parent, int clipIndex, Vec2 finalScale) {
    const DataHandler* data = DataHandler::Instance();
    const SerializedEffectData* entry = data ? data->effectRepository.GetByName(name) : nullptr;
    // A missing handler, an unknown name and a missing clip all end as an empty template, so the
    // one check below covers them and `entry` is set after it.
    const Template build = entry ? entry->GetClip(clipIndex) : nullptr;
    if (!build) {
        LogWarning("No effect data with name: {}", name);
        return nullptr;
    }
    Node& effect = parent.AddChild(entry->id, build);
    // The duration is also the node's lifetime, so the returned pointer must not be kept beyond
    // it.
    TweenScale(effect, finalScale, entry->duration).SetEase(Ease::Linear).OnComplete(effect, [&effect] {
        effect.Destroy();
    });
    return &effect;
}

}  // namespace

void EffectService::PlayEffect(std::string_view name, Node& parent, Vec2 localPosition, int clipIndex) {
    if (Node* effect = StartEffect(name, parent, clipIndex, Vec2(1))) effect->SetLocalPosition(localPosition);
}

void EffectService::PlayStarEffect(Node& parent, Vec2 worldPosition, Vec2 scale) {
    if (Node* star = StartEffect(starEffectName, parent, 0, scale))
        star->SetWorldPosition(worldPosition).SetScale(scale);
}

void EffectService::OnCreated() {
    ClaimInstance();
}

}  // namespace mosaria

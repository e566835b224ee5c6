#pragma once

#include <string>
#include <string_view>

#include "platform/scene/single_instance.h"
#include "services/settings/repositories.h"

namespace mosaria {

/// Places the effects of the data handler's repository, and removes each when its time is up.
class EffectService : public Component, public SingleInstance<EffectService> {
public:
    std::string starEffectName = "snap";

    /// Over its time the effect's root goes from its template's scale to 1.
    void PlayEffect(std::string_view name, Node& parent, Vec2 localPosition, int clipIndex = kRandomClip);
    void PlayStarEffect(Node& parent, Vec2 worldPosition, Vec2 scale);

private:
    void OnCreated() override;
};

}  // namespace mosaria

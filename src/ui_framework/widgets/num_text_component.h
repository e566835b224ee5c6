#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace mosaria {

/// A number drawn with one child for each character. A layout on its node arranges them.
class NumTextComponent : public Component {
public:
    /// Builds a node with an Image.
    Template numTextPrefab;
    std::array<SpritePtr, 10> numSprites;
    SpritePtr addSprite;

    /// Any character but a digit or "+" shows as a zero.
    void SetNumText(std::string_view numStr);
    void ClearNumText();

private:
    const SpritePtr& SpriteFor(char character) const;

    std::vector<Handle<Node>> numTextObjects_;
};

}  // namespace mosaria

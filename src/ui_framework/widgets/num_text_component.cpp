/*
 * Turns a string into a row of glyph nodes and keeps handles to them, so that the next text can
 * remove the old row first.
 */
#include "ui_framework/widgets/num_text_component.h"

#include "platform/ui/image.h"

namespace mosaria {

void NumTextComponent::SetNumText(std::string_view numStr) {
    ClearNumText();
    for (const char character : numStr) {
        Node& glyph = GetNode().AddChild(std::string(1, character), numTextPrefab).SetActive(true);
        if (auto* image = glyph.FindBelow<Image>()) image->SetSprite(SpriteFor(character));
        numTextObjects_.emplace_back(&glyph);
    }
}

void NumTextComponent::ClearNumText() {
    // The list is emptied before the first node is destroyed, and a handle that no longer holds a
    // node is skipped.
    for (const Handle<Node>& glyph : std::exchange(numTextObjects_, {}))
        if (glyph) glyph->Destroy();
}

const SpritePtr& NumTextComponent::SpriteFor(char character) const {
    if (character == '+') return addSprite;
    return numSprites[character >= '0' && character <= '9' ? character - '0' : 0];
}

}  // namespace mosaria

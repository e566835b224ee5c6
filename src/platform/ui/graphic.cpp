/*
 * Sets a graphic's colour and material through SetVisible, as the images do with their own
 * properties.
 */
#include "platform/ui/graphic.h"

#include "platform/core/changes.h"

namespace mosaria {

void Graphic::SetColor(Color color) {
    SetVisible(color_, color);
}

void Graphic::SetMaterial(MaterialPtr material) {
    SetVisible(material_, std::move(material));
}

}  // namespace mosaria

#pragma once

#include "platform/ui/image.h"
#include "ui_framework/style/placement.h"
#include "ui_framework/style/theme.h"

namespace mosaria {

/// A plain rounded shape.
Image& AddShape(Node& parent, std::string name, Color color, float cornerRadius, const Placement& placement);

/// The one soft shadow, as a child that covers `parent`. Add it before whatever casts it.
Image& AddShadow(Node& parent, float cornerRadius, Color color = palette::kShadow);

/// A surface with the shadow. Add its contents as children; a layout on it leaves the surface alone.
Node& AddCard(Node& parent, std::string name, const Placement& placement, float cornerRadius = metrics::kCardRadius,
              Color color = palette::kCard);

struct PictureFrame {
    Node& root;
    RawImage& picture;
};
/// A rounded picture that is cropped, never stretched. Without a texture it shows a faint puzzle piece on
/// `placeholder`.
PictureFrame AddPictureFrame(Node& parent, std::string name, const Placement& placement,
                             float cornerRadius = metrics::kCardRadius, Color placeholder = palette::kMist);

}  // namespace mosaria

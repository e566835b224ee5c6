#pragma once

#include <string>
#include <string_view>

#include "localisation/localize.h"
#include "platform/ui/image.h"
#include "ui_framework/style/placement.h"
#include "ui_framework/style/theme.h"

namespace mosaria {

/// What a label says: a text marked with _loc, which follows the language from then on; a std::string, which is shown
/// as it is; or `{}` for a label that the screen fills in with SetText.
struct Wording {
    Wording() = default;
    Wording(TextKey key) : text(key.english), isKey(true) {}
    Wording(std::string verbatim) : text(std::move(verbatim)) {}
    /// A bare literal would never be translated: mark it, or make it a std::string.
    Wording(const char*) = delete;

    std::string text;
    bool isKey = false;
};

Text& AddLabel(Node& parent, std::string name, const Wording& wording, const TextStyle& style,
               const Placement& placement);

/// The game's name, which keeps its own rounded face in every language, as a logo does.
Text& AddWordmark(Node& parent, std::string name, const TextStyle& style, const Placement& placement);
/// Makes a label that a builder has made, such as a title, show the game's name as the wordmark.
Text& ShowWordmark(Text& label);

/// Quiet wrapped text that is as high as it needs to be, for a column that sets its width.
Text& AddParagraph(Node& parent, std::string name, const Wording& wording);

/// The drawing assets/icons/<icon>.svg.
SpritePtr IconSprite(std::string_view icon);
/// Keeps its shape. "diamond" and "gold_star" have colours of their own and take only the tint's alpha.
Image& AddIcon(Node& parent, std::string name, std::string_view icon, Color tint, const Placement& placement);

/// A centred row of icons and labels in which each label is as wide as its text, or as what room is left.
class LabelRow : public RowLayout {
public:
    explicit LabelRow(float gap);

    Vec2 PreferredSize() override;
    void Arrange() override;
};

struct DiamondAmount {
    Node& root;
    Node& icon;
    Text& amount;
};
/// A diamond and a number, centred together.
DiamondAmount AddDiamondAmount(Node& parent, std::string name, const TextStyle& style, const Placement& placement);

}  // namespace mosaria

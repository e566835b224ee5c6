#pragma once

#include <string>

#include "platform/ui/text.h"

namespace mosaria {

/// Keeps its node, a background, as wide as a label plus the padding.
class TextContentSizeAdjust : public Component {
public:
    /// The first text below it, when the layout sets none.
    Handle<Text> associatedText;
    float padding = 20;

    void AdjustWidth();

private:
    void OnStart() override;
    void OnFrame(float seconds) override;
    void OnResized() override { AdjustWidth(); }

    std::string previousText_;
};

/// Keeps its node as wide as its own text plus the gap.
class UITextWidthSizeFitter : public Component {
public:
    float gap = 0;

    void FitWidthToText();

private:
    void OnCreated() override { FitWidthToText(); }
    void OnShown() override { FitWidthToText(); }
    void OnFrame(float) override { FitWidthToText(); }
};

/// Shows the application's version in the text on its node.
class VersionCode : public Component {
private:
    void OnCreated() override;
};

}  // namespace mosaria

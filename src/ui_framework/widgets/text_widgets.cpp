/*
 * Fits node widths to their labels and fills in the version text. The adjuster compares the string
 * in each frame with the last one it measured, while the fitter measures again in every frame.
 */
#include "ui_framework/widgets/text_widgets.h"

#include "platform/core/log.h"
#include "platform/device/device.h"

namespace mosaria {

void TextContentSizeAdjust::OnStart() {
    if (!associatedText) associatedText = GetNode().FindBelow<Text>();
    if (!associatedText) LogWarning("No Text component found! Please assign a Text component in inspector.");
    AdjustWidth();
}

void TextContentSizeAdjust::OnFrame(float) {
    // The comparison sees the string alone; other changes to the text need a resize or a call to
    // AdjustWidth.
    if (associatedText && associatedText->GetText() != previousText_) AdjustWidth();
}

void TextContentSizeAdjust::AdjustWidth() {
    if (!associatedText) return;
    previousText_ = associatedText->GetText();
    GetNode().SetWidth(associatedText->PreferredSize().x + padding);
}

void UITextWidthSizeFitter::FitWidthToText() {
    if (auto* text = GetNode().Get<Text>()) GetNode().SetWidth(text->PreferredSize().x + gap);
}

void VersionCode::OnCreated() {
    if (auto* text = GetNode().Get<Text>()) text->SetText(AppInfo::Current().version);
}

}  // namespace mosaria

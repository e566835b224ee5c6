/*
 * Turns a question with up to two answers into calls of its actions. SetPromptData fills in the
 * texts and stores both actions; a tap on a button, or going back, then ends in Answer, which runs
 * the action and decides whether to close.
 */
#include "ui_framework/menu/prompt_overlay.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace mosaria {

namespace {

// `part` is the node to hide, which for an answer is the whole button around its label. A hidden
// label keeps its former text.
void ShowUnlessEmpty(Component* part, Text* label, std::string text) {
    if (part) part->GetNode().SetActive(!text.empty());
    if (label && !text.empty()) label->SetText(std::move(text));
}

}  // namespace

void PromptOverlay::OnCreated() {
    MenuOverlay::OnCreated();
    if (acceptButton) acceptButton->OnClicked.Subscribe(*this, &PromptOverlay::Accept);
    if (rejectButton) rejectButton->OnClicked.Subscribe(*this, &PromptOverlay::Reject);
}

void PromptOverlay::Open(OpenDataPtr openData) {
    MenuOverlay::Open(std::move(openData));
    BringToFront();
}

void PromptOverlay::SetPromptData(std::string titleText, std::string descriptionText, std::string acceptText,
                                  std::string rejectText, Action onAccept, Action onReject) {
    title->SetText(std::move(titleText));
    ShowUnlessEmpty(description, description, std::move(descriptionText));
    ShowUnlessEmpty(acceptButton, accept, std::move(acceptText));
    ShowUnlessEmpty(rejectButton, reject, std::move(rejectText));
    SetButtonsEvents(std::move(onAccept), std::move(onReject));
}

void PromptOverlay::SetButtonsEvents(Action onAccept, Action onReject) {
    OnAccept = std::move(onAccept);
    OnReject = std::move(onReject);
}

// `closes` refers to the member flag, so an action that calls CloseOnAccept while it runs still
// closes the prompt. Without an action the flag does not matter.
void PromptOverlay::Answer(Action action, bool& closes) {
    if (action) {
        action();
        if (!closes) return;
    }
    CloseSelf(true, true);
    closes = false;
}

}  // namespace mosaria

#pragma once

#include <functional>
#include <string>

#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

class Button;
class Text;

/// A question with up to two answers, on any canvas. Get it from the controller, fill it in, then open it.
class PromptOverlay : public MenuOverlay {
public:
    using Action = std::function<void()>;

    Text* title = nullptr;
    Text* description = nullptr;
    Text* accept = nullptr;
    Text* reject = nullptr;
    Button* acceptButton = nullptr;
    Button* rejectButton = nullptr;

    /// An answer that has an action leaves the prompt open unless its flag is set. Closing through an answer clears
    /// that answer's flag only.
    bool closeOnAccept = false;
    bool closeOnReject = false;
    Action OnAccept;
    Action OnReject;

    /// The texts are already localised. An empty description or answer hides its part.
    void SetPromptData(std::string titleText, std::string descriptionText, std::string acceptText,
                       std::string rejectText, Action onAccept = {}, Action onReject = {});
    void SetButtonsEvents(Action onAccept, Action onReject);
    void CloseOnAccept() { closeOnAccept = true; }
    void CloseOnReject() { closeOnReject = true; }

    void Accept() { Answer(OnAccept, closeOnAccept); }
    void Reject() { Answer(OnReject, closeOnReject); }

    void Open(OpenDataPtr openData) override;
    void OnBack() override { Reject(); }

private:
    void OnCreated() override;
    /// The action may fill the prompt in anew, so it is a copy, and the flag is read after it has run.
    void Answer(Action action, bool& closes);
};

void BuildPromptOverlay(Node& root);

}  // namespace mosaria

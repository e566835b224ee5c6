/*
 * Builds the prompt's nodes and stores pointers to them in the PromptOverlay. The texts start
 * empty, because SetPromptData supplies them.
 */
#include "ui_framework/menu/prompt_overlay.h"
#include "ui_framework/style/kit.h"

namespace mosaria {

void BuildPromptOverlay(Node& root) {
    auto& prompt = root.Add<PromptOverlay>();
    const PopupFrame frame = MakePopup(prompt, {.height = PopupOptions::kFitContent});
    prompt.title = &frame.title;
    prompt.description = &AddParagraph(frame.body, "Description", {});

    Node& answers = AddAnswerRow(frame.body, "Answers");
    prompt.rejectButton = &AddSecondaryButton(answers, "Reject", {}, Sized(metrics::kButtonSize));
    prompt.acceptButton = &AddPrimaryButton(answers, "Accept", {}, Sized(metrics::kButtonSize));
    // The buttons create their own labels, so these can be looked up only after both buttons
    // exist.
    prompt.reject = &LabelOf(*prompt.rejectButton);
    prompt.accept = &LabelOf(*prompt.acceptButton);
}

}  // namespace mosaria

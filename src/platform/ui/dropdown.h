#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace mosaria {

/// Shows the chosen option in `caption`; a click opens a scrolling list of all of them over the canvas.
class Dropdown : public Control {
public:
    struct Look {
        TextStyle text;
        Color background = Color::White();
        Color chosen = Color::Rgb(0xE8E8E8);
        float rowHeight = 120;
        float cornerRadius = 36;
    };
    Dropdown(Text& caption, const Look& look);

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueSilently(int index);

    Event<int> OnValueChanged;

private:
    void OnClick(const Pointer& pointer) override;
    void OnHidden() override;
    void BuildList(Node& cover);
    void AddRow(Node& rows, int index);
    void CloseList();

    Text& caption_;
    Look look_;
    Handle<Node> list_;
    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace mosaria

#pragma once

#include <array>

#include "game_screen/tutorials/newbie_tool_data.h"
#include "platform/scene/node.h"

namespace mosaria {

/// Tells the analytics that a tutorial's tip has been shown.
void ReportTipShown(ToolTutorial tutorial);

/// The bubbles that point at four of the tools. Each appears when its tutorial is due and goes at the next touch.
class ToolTips : public Component {
public:
    /// By ToolTutorial. The hint has no bubble.
    std::array<Node*, 4> tips{};

    void Show(ToolTutorial tutorial);
    /// Lets the next tutorial have its turn, if a tip was showing.
    void CloseAll();

private:
    void OnCreated() override;
    void OnStart() override;
};

}  // namespace mosaria

#pragma once

#include <array>

namespace mosaria {

enum class ToolTutorial { SidePieces, ClearPieces, BigPic, ChangeSkin, Tips };

/// Which tools the player is still to be shown. What is completed stays so for the life of the install.
class NewbieToolData {
public:
    NewbieToolData();

    bool IsNeeded(ToolTutorial tutorial) const { return isNeeded_[static_cast<int>(tutorial)]; }
    void SetStepComplate(ToolTutorial tutorial);

private:
    std::array<bool, 5> isNeeded_{};
};

}  // namespace mosaria

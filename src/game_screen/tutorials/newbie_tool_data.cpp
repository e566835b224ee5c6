/*
 * Reads once, on construction, which tool tutorials are still due, and writes each completion
 * through to the preferences.
 */
#include "game_screen/tutorials/newbie_tool_data.h"

#include "platform/io/preferences.h"

namespace mosaria {
namespace {

// In the order of ToolTutorial. Renaming a key would make players who have finished that tutorial
// see it again.
constexpr std::string_view kKeys[] = {"Newbie_Tool_NeedSidePiecesStep", "Newbie_Tool_NeedClearPiecesStep",
                                      "Newbie_Tool_NeedBigPicStep", "Newbie_Tool_NeedChangeSkinStep",
                                      "Newbie_Tool_NeedTipsStep"};

}  // namespace

NewbieToolData::NewbieToolData() {
    for (std::size_t i = 0; i < isNeeded_.size(); ++i) isNeeded_[i] = Prefs().GetInt(kKeys[i]) == 0;
}

void NewbieToolData::SetStepComplate(ToolTutorial tutorial) {
    isNeeded_[static_cast<int>(tutorial)] = false;
    Prefs().SetInt(kKeys[static_cast<int>(tutorial)], 1);
}

}  // namespace mosaria

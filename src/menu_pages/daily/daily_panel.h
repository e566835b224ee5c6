#pragma once

#include "ui_framework/menu/tab_overlay.h"

namespace mosaria {

class DailyTreeScrollView;

/// The tab with a picture for every day.
class DailyPanel : public TabOverlay {
public:
    DailyTreeScrollView* dailyTreeScrollView = nullptr;

private:
    void OnStart() override;
    void OnShown() override;
};

void BuildDailyPanel(Node& root);

}  // namespace mosaria

#pragma once

#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/virtual_list.h"
#include "ui_framework/style/placement.h"
#include "ui_framework/style/theme.h"

namespace mosaria {

/// An arc that turns for as long as it is shown.
Node& AddSpinner(Node& parent, std::string name, const Placement& placement, Color color = palette::kAccent);

/// Set its value from 0 to 1. Touches pass through it.
Slider& AddProgressBar(Node& parent, std::string name, const Placement& placement, Color color = palette::kAccent);

/// An on/off switch of metrics::kSwitchSize whose look follows its value, however that is set.
Toggle& AddSwitch(Node& parent, std::string name, const Placement& placement);

/// A clipped scroll view with an empty content that is stretched across it and starts at its top or left.
ScrollView& AddScrollView(Node& parent, std::string name, Axis axis, const Placement& placement);
/// A vertical one whose content is a column, with the page's margins and gaps, that grows with what is added to it.
ScrollView& AddScrollList(Node& parent, std::string name, const Placement& placement);
/// One for rows that are made as they come into view.
VirtualList& AddVirtualList(Node& parent, std::string name, Axis axis, const Placement& placement);

}  // namespace mosaria

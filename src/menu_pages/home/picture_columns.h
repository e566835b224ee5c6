#pragma once

#include <cstddef>
#include <functional>

#include "platform/core/owner.h"

namespace mosaria {

/// How many rows `pictures` fill on this screen.
int PictureRowCount(std::size_t pictures);

/// Calls `onChanged`, with the former number, whenever a new window shape changes how many pictures a row holds.
void FollowPictureColumns(const Owner& owner, std::function<void(int formerColumns)> onChanged);

}  // namespace mosaria

#pragma once

namespace mosaria {

/// Registers the templates of this folder's popups.
void RegisterRewardScreens();

}  // namespace mosaria

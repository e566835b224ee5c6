#pragma once

namespace mosaria {

/// Registers the templates of the screens that a canvas creates on first use.
void RegisterScreens();

}  // namespace mosaria

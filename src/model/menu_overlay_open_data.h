#pragma once

#include <memory>

namespace mosaria {

/// The base of every record that a screen receives when it opens.
struct MenuOverlayOpenData {
    virtual ~MenuOverlayOpenData() = default;
};

/// Null for "no record", which is how going back re-opens a screen.
using OpenDataPtr = std::shared_ptr<MenuOverlayOpenData>;

}  // namespace mosaria

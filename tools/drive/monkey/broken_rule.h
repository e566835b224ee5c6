#pragma once

#include <stdexcept>

namespace mosaria {

/// The game did what it must never do, whatever the player does.
struct BrokenRule : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace mosaria

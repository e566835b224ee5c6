#pragma once

#include <cstdlib>

namespace mosaria {

/// The long form of a test is wanted, as by tools/scripts/torture.sh.
inline bool IsThorough() {
    return std::getenv("MOSARIA_THOROUGH") != nullptr;
}

}  // namespace mosaria

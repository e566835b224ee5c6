#pragma once

#include <string>
#include <typeindex>

namespace mosaria {

/// The name of a class as it is written in the source, without its namespace.
std::string TypeName(std::type_index type);

}  // namespace mosaria

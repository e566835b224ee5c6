/*
 * Demangles a runtime type's name and strips the scopes in front of the class name, leaving any
 * template arguments whole.
 */
#include "platform/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace mosaria {

std::string TypeName(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search runs backwards from the first '<', so "a::Box<b::C>" gives "Box<b::C>"; without a
    // '<' it covers the whole name.
    const std::size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace mosaria

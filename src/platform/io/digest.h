#pragma once

#include <string>
#include <string_view>

namespace mosaria {

/// In lower-case hexadecimal. For telling contents apart, not for security. Safe on any thread.
std::string Md5(std::string_view bytes);

}  // namespace mosaria

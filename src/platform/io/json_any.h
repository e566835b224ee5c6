#pragma once

#include <string>

namespace mosaria {

/// A field of a record that takes any JSON value and gives it back as it came.
struct JsonAny {
    /// One valid JSON value; empty for null.
    std::string text;

    bool operator==(const JsonAny&) const = default;
};

}  // namespace mosaria

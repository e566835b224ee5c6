#pragma once

#include <cstdint>
#include <utility>

namespace mosaria {

/// Says that something visible is different, so the next frame must be laid out and drawn. Main thread only.
void MarkChanged();

/// Grows with every MarkChanged; while it stands still, so does the picture.
std::uint64_t ChangeCount();

/// The body of a setter of something visible. Returns whether the value is a new one.
template <class T, class Value>
bool SetVisible(T& field, Value&& value) {
    if (field == value) return false;
    field = std::forward<Value>(value);
    MarkChanged();
    return true;
}

}  // namespace mosaria

#pragma once

#include <string_view>

#include "platform/core/log.h"
#include "platform/io/json.h"
#include "platform/io/resources.h"

namespace mosaria {

/// Reads a record from the game's files. One that cannot be read is logged and comes back empty: the game plays on
/// without the service that it configures.
template <class Record>
Record ReadConfiguration(std::string_view path) {
    const Result<std::string> text = ReadResource(path);
    Result<Record> record = text ? FromJson<Record>(*text, JsonForm::Exact) : text.Error();
    if (record) return *std::move(record);
    LogError("Cannot read {}: {}", path, record.Error().message);
    return {};
}

}  // namespace mosaria

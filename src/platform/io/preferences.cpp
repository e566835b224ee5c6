/*
 * Holds preferences in a sorted map that is filled from a JSON file once, at construction, and
 * answers every getter from memory. The typed getters and setters go through the shared Get and
 * Set, which rely on the variant to tell an int, a float and a string apart. Whatever alters the
 * map raises hasChanges_, and Save writes the entire map out again when that flag is up. A failed
 * write leaves the flag raised, so nothing is lost while the object lives.
 */
#include "platform/io/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/files.h"
#include "platform/io/json_value.h"

namespace mosaria {
namespace {

/// Whole numbers are switches and counts. However a file was damaged, there must be room to count on.
constexpr int kLargestInt = 1'000'000'000;

}  // namespace

// A missing file is a normal first start and is not logged. Load fails only before it stores
// anything, so after an error the map is empty and each getter returns its fallback. The
// unreadable file is set aside here, before any Save can write to the same path.
Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    if (!FileExists(file_)) return;
    const Status loaded = Load();
    if (loaded) return;
    const auto aside = SetAside(file_);
    LogError("The preferences in {} cannot be read, so the defaults hold: {}. {}", file_.string(),
             loaded.Error().message, aside ? "The file is kept as " + aside->string() : aside.Error().message);
}

// Writes to values_ directly instead of through Set, so loading does not count as a change and
// causes no save.
Status Preferences::Load() {
    const auto text = ReadFile(file_);
    if (!text) return text.Error();
    const auto document = JsonDocument::Parse(*text);
    if (!document) return document.Error();
    if (!document->Root().IsObject()) return Failure{"Not a JSON object"};

    document->Root().ForEachMember([this](const std::string& key, JsonValue value) {
        // A decimal beyond float's range, such as 1e39, must not reach the cast, whose result
        // would be undefined. A whole number must fit an int before it is clamped: 2,000,000,000
        // fits and becomes 1,000,000,000, while 3,000,000,000 does not and is skipped with a
        // warning. One bad member does not stop the others from loading.
        if (const auto string = value.AsString())
            values_[key] = std::string(*string);
        else if (value.IsDecimal() && std::abs(*value.AsNumber()) <= std::numeric_limits<float>::max())
            values_[key] = static_cast<float>(*value.AsNumber());
        else if (const auto integer = value.AsInteger(); integer && std::in_range<int>(*integer))
            values_[key] = std::clamp(static_cast<int>(*integer), -kLargestInt, kLargestInt);
        else
            LogWarning("The preference \"{}\" holds no usable value and is ignored", key);
    });
    return {};
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    // The map's transparent comparison finds a string_view without building a string. Kinds are
    // not converted: a key stored by SetInt gives the fallback when read by GetFloat.
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    // Setting an equal value again causes no write. Variants are equal only if they hold the same
    // kind, so replacing the int 1 by the float 1 is a change.
    if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    hasChanges_ = true;
}

bool Preferences::Has(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    // The fallback becomes a std::string so that T is one of the variant's kinds, which
    // string_view is not.
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) hasChanges_ = true;
}

void Preferences::Clear() {
    // Must be tested before the map is emptied; clearing an empty map is no change.
    if (!values_.empty()) hasChanges_ = true;
    values_.clear();
}

void Preferences::Save() {
    if (!hasChanges_) return;
    JsonText json(/*isIndented=*/true);
    json.BeginObject();
    for (const auto& [key, value] : values_) {
        json.Key(key);
        if (const auto* integer = std::get_if<int>(&value))
            json.Integer(*integer);
        else if (const auto* number = std::get_if<float>(&value))
            json.Number(*number);
        else
            json.String(std::get<std::string>(value));
    }
    json.EndObject();

    const Status written = WriteFile(file_, json.Take());
    // A full disk fails every save until there is room again: one entry in the log says it.
    if (!written && !isFailing_) LogError("The preferences were not saved: {}", written.Error().message);
    if (written && isFailing_) LogInfo("The preferences are saved again");
    // Both flags are set after the log lines, which compare this result with the previous one. A
    // failure keeps hasChanges_ raised, so the next Save writes even if no value was set in
    // between.
    hasChanges_ = !written;
    isFailing_ = !written;
}

Preferences& Prefs() {
    return PerRun<Preferences>();
}

}  // namespace mosaria

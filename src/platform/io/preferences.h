#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/result.h"

namespace mosaria {

/// Small values by key, kept in one flat JSON object. A getter gives its fallback for a key that is absent or holds
/// another kind of value. Changes reach the disk at Save, and the application saves them within a second, on pause
/// and on quit. A file that cannot be understood is set aside and reported.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void Remove(std::string_view key);
    void Clear();

    /// Writes only when something has changed. The first of a run of failures is logged, and the next Save tries again.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    Status Load();
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool hasChanges_ = false;
    bool isFailing_ = false;
};

/// The running application's preferences.
Preferences& Prefs();

}  // namespace mosaria

#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/maths.h"
#include "platform/io/files.h"
#include "platform/io/json_any.h"
#include "platform/io/json_value.h"

// Records to JSON and back. A record lists its fields once, in the order in which they are written, and its header
// needs no include for that:
//
//     struct Level {
//         int number = 0;
//         std::optional<int> stars;
//
//         static void Fields(auto& self, auto& field) {
//             field("number", self.number);
//             field.Omittable("stars", self.stars);  // Left out when it is none or an empty string.
//         }
//     };
//
// A field is a bool, integer, enumeration (as its number), float, string, Vec2, Vec2i, JsonAny or record, or a vector,
// optional, shared_ptr or string-keyed map of such. Reading skips unknown keys and leaves a field alone when its key
// is missing. Null empties a field, except a plain number or bool, where it is a failure like any value that does not
// fit.

namespace mosaria {

enum class JsonForm {
    /// Saves: compact, keys matched exactly.
    Exact,
    /// List caches and built-in lists: indented, keys matched exactly, an empty string written as null.
    Stored,
    /// On the wire: compact, keys matched whatever their case.
    Live,
};

namespace detail {

class JsonWriter {
public:
    explicit JsonWriter(JsonForm form) : form_(form), text_(form == JsonForm::Stored) {}

    bool IsLive() const { return form_ == JsonForm::Live; }
    std::string Take() { return text_.Take(); }

    void operator()(std::string_view key, const auto& value) {
        text_.Key(key);
        Write(value);
    }
    void Omittable(std::string_view key, const auto& value) {
        if (!IsEmpty(value)) (*this)(key, value);
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            text_.Bool(value);
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            text_.Integer(static_cast<std::int64_t>(value));
        } else if constexpr (std::floating_point<T>) {
            text_.Number(value);
        } else {
            text_.BeginObject();
            T::Fields(value, *this);
            text_.EndObject();
        }
    }
    void Write(const std::string& value) {
        value.empty() && form_ == JsonForm::Stored ? text_.Null() : text_.String(value);
    }
    void Write(const JsonAny& value) { value.text.empty() ? text_.Null() : text_.Raw(value.text); }
    template <class T>
    void Write(const glm::vec<2, T>& value) {
        text_.BeginObject();
        (*this)("x", value.x);
        (*this)("y", value.y);
        text_.EndObject();
    }
    template <class T>
    void Write(const std::optional<T>& value) {
        value ? Write(*value) : text_.Null();
    }
    template <class T>
    void Write(const std::shared_ptr<T>& value) {
        value ? Write(*value) : text_.Null();
    }
    template <class T>
    void Write(const std::vector<T>& values) {
        text_.BeginArray();
        for (const T& value : values) Write(value);
        text_.EndArray();
    }
    template <class T, class Order>
    void Write(const std::map<std::string, T, Order>& values) {
        text_.BeginObject();
        for (const auto& [key, value] : values) (*this)(key, value);
        text_.EndObject();
    }

private:
    static bool IsEmpty(const std::string& value) { return value.empty(); }
    static bool IsEmpty(const JsonAny& value) { return value.text.empty(); }
    template <class T>
    static bool IsEmpty(const std::optional<T>& value) {
        return !value;
    }

    JsonForm form_;
    JsonText text_;
};

/// Reads one JSON value. The first misfit is kept in `failure`, which all the readers of a document share.
class JsonReader {
public:
    JsonReader(JsonValue json, std::string_view key, JsonForm form, std::optional<Failure>& failure)
        : json_(json), key_(key), form_(form), failure_(failure) {}

    bool IsLive() const { return form_ == JsonForm::Live; }

    void operator()(std::string_view key, auto& value) const {
        if (const auto member = IsLive() ? json_.FindIgnoringCase(key) : json_.Find(key)) At(*member, key).Read(value);
    }
    void Omittable(std::string_view key, auto& value) const { (*this)(key, value); }

    template <class T>
    void Read(T& value) const {
        if constexpr (std::same_as<T, bool>) {
            const auto flag = json_.AsBool();
            if (Expect(flag.has_value(), "true or false")) value = *flag;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            Read(number);
            value = static_cast<T>(number);
        } else if constexpr (std::integral<T>) {
            const auto number = json_.AsInteger();
            if (Expect(number && std::in_range<T>(*number), "a whole number in range")) value = static_cast<T>(*number);
        } else if constexpr (std::floating_point<T>) {
            const auto number = json_.AsNumber();
            if (Expect(number && std::abs(*number) <= std::numeric_limits<T>::max(), "a number in range"))
                value = static_cast<T>(*number);
        } else if (ExpectOrNull(json_.IsObject(), "an object")) {
            T::Fields(value, *this);
        }
    }
    void Read(std::string& value) const {
        const auto text = json_.AsString();
        value = ExpectOrNull(text.has_value(), "a string") ? *text : "";
    }
    void Read(JsonAny& value) const { value.text = json_.IsNull() ? "" : json_.Text(); }
    template <class T>
    void Read(glm::vec<2, T>& value) const {
        if (!ExpectOrNull(json_.IsObject(), "an object")) return;
        (*this)("x", value.x);
        (*this)("y", value.y);
    }
    template <class T>
    void Read(std::optional<T>& value) const {
        json_.IsNull() ? value.reset() : Read(value.emplace());
    }
    template <class T>
    void Read(std::shared_ptr<T>& value) const {
        json_.IsNull() ? value.reset() : Read(*(value = std::make_shared<T>()));
    }
    template <class T>
    void Read(std::vector<T>& values) const {
        values.clear();
        if (!ExpectOrNull(json_.IsArray(), "an array")) return;
        for (std::size_t i = 0; i < json_.Size() && !failure_; ++i) At(json_[i], key_).Read(values.emplace_back());
    }
    template <class T, class Order>
    void Read(std::map<std::string, T, Order>& values) const {
        values.clear();
        if (!ExpectOrNull(json_.IsObject(), "an object")) return;
        json_.ForEachMember([&](const std::string& key, JsonValue member) { At(member, key).Read(values[key]); });
    }

private:
    JsonReader At(JsonValue json, std::string_view key) const { return {json, key, form_, failure_}; }

    bool Expect(bool fits, std::string_view kind) const {
        if (!fits && !failure_) failure_ = Failure{"\"" + std::string(key_) + "\" must be " + std::string(kind)};
        return fits;
    }
    bool ExpectOrNull(bool fits, std::string_view kind) const { return !json_.IsNull() && Expect(fits, kind); }

    JsonValue json_;
    std::string_view key_;
    JsonForm form_;
    std::optional<Failure>& failure_;
};

}  // namespace detail

template <class T>
std::string ToJson(const T& value, JsonForm form) {
    detail::JsonWriter writer(form);
    writer.Write(value);
    return writer.Take();
}

/// Text that holds only null is a failure too, unless T is an optional. Safe on any thread.
template <class T>
Result<T> FromJson(std::string_view text, JsonForm form) {
    const auto document = JsonDocument::Parse(text);
    if (!document) return document.Error();
    constexpr bool kMayBeNone = requires(T optional) { optional.has_value(); };
    if (!kMayBeNone && document->Root().IsNull()) return Failure{"The JSON holds only null"};

    T value{};
    std::optional<Failure> failure;
    detail::JsonReader(document->Root(), "the document", form, failure).Read(value);
    if (failure) return *failure;
    return value;
}

template <class T>
Status WriteJsonFile(const std::filesystem::path& file, const T& value, JsonForm form) {
    return WriteFile(file, ToJson(value, form));
}

template <class T>
Result<T> ReadJsonFile(const std::filesystem::path& file, JsonForm form) {
    const auto text = ReadFile(file);
    return text ? FromJson<T>(*text, form) : text.Error();
}

}  // namespace mosaria

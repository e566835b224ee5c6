#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"

namespace mosaria {

/// A view of one value in a JsonDocument, which must outlive it. Records are read with platform/io/json.h; this is
/// for data whose keys are not known beforehand.
class JsonValue {
public:
    explicit JsonValue(const nlohmann::json& value) : value_(&value) {}

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    /// A number written with a fraction or an exponent.
    bool IsDecimal() const;

    // Each gives nothing for a value of another kind, or one that its type cannot hold.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string_view> AsString() const;

    /// Of an array.
    std::size_t Size() const;
    JsonValue operator[](std::size_t index) const;

    /// Of an object.
    std::optional<JsonValue> Find(std::string_view key) const;
    std::optional<JsonValue> FindIgnoringCase(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, JsonValue value)>& visit) const;

    /// As compact JSON.
    std::string Text() const;

private:
    const nlohmann::json* value_;
};

/// Parsed JSON text.
class JsonDocument {
public:
    /// Text that is malformed, nested absurdly deep or holds a number beyond any type is a failure.
    static Result<JsonDocument> Parse(std::string_view text);

    JsonValue Root() const { return JsonValue(*root_); }

private:
    explicit JsonDocument(std::shared_ptr<const nlohmann::json> root) : root_(std::move(root)) {}

    std::shared_ptr<const nlohmann::json> root_;
};

/// Builds JSON text in the order of the calls, which is how key order becomes part of a file format.
class JsonText {
public:
    explicit JsonText(bool isIndented = false) : isIndented_(isIndented) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    /// Inside an object, before each value.
    void Key(std::string_view key);

    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    /// In the fewest digits that read back the same. What JSON cannot say (infinite, not a number) is written as 0.
    void Number(float value);
    void Number(double value);
    /// Bytes that are not UTF-8 become replacement marks.
    void String(std::string_view value);
    /// `json` must be one valid value.
    void Raw(std::string_view json);

    std::string Take() { return std::move(text_); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Separate();
    void BreakLine();

    std::string text_;
    bool isIndented_;
    int depth_ = 0;
    bool isFirst_ = true;
    bool followsKey_ = false;
};

}  // namespace mosaria

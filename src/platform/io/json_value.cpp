/*
 * Implements reading on top of nlohmann::json and writing as plain text appending. Parse limits
 * the nesting and then builds a shared tree, into which each JsonValue is a bare pointer, so
 * values and the string views they give depend on the document. Accessors check the kind first and
 * answer with nothing instead of letting the library throw. JsonText uses no tree for its
 * structure: two flags and a depth decide on commas and line breaks, so a key must be followed by
 * exactly one value and each Begin needs its End.
 */
#include "platform/io/json_value.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace mosaria {
namespace {

constexpr int kDeepestNesting = 64;
constexpr int kIndent = 2;

/// Asked before parsing, because printing or copying a tree recurses.
bool IsNestedTooDeep(std::string_view text) {
    // Brackets inside strings do not count. 64 open levels pass and the 65th is refused.
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (c == ']' || c == '}') {
            // Stray closers can take this below zero; the parser refuses such text afterwards.
            --depth;
        }
    }
    return false;
}

char Lower(char c) {
    // Folds ASCII letters only, whatever the locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Dump(const nlohmann::json& value) {
    // Without the replace handler, dump throws on bytes that are not UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool NeedsEscaping(char c) {
    // Bytes beyond ASCII are caught whether char is signed (below the space) or unsigned (above
    // the tilde), so that Dump can check their UTF-8.
    return c < ' ' || c > '~' || c == '"' || c == '\\';
}

template <class Real>
std::string DecimalText(Real value) {
    std::string text = fmt::to_string(std::isfinite(value) ? value : Real{0});
    // Keeps whole values decimal when read back: 3 becomes 3.0, while 1e+20 stays as it is.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

bool JsonValue::IsNull() const {
    return value_->is_null();
}

bool JsonValue::IsObject() const {
    return value_->is_object();
}

bool JsonValue::IsArray() const {
    return value_->is_array();
}

bool JsonValue::IsDecimal() const {
    return value_->is_number_float();
}

std::optional<bool> JsonValue::AsBool() const {
    if (!value_->is_boolean()) return std::nullopt;
    return value_->get<bool>();
}

std::optional<std::int64_t> JsonValue::AsInteger() const {
    if (value_->is_number_float()) {
        // Beyond 2^53 a double cannot hold every whole number. Below it 3.0 gives 3, and 3.5 gives
        // nothing.
        constexpr double kLargestExact = 0x1p53;
        const auto number = value_->get<double>();
        if (std::trunc(number) != number || std::abs(number) > kLargestExact) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    // The parser stores non-negative integers as unsigned, and those above the signed maximum
    // would wrap in the conversion below.
    if (value_->is_number_unsigned() && !std::in_range<std::int64_t>(value_->get<std::uint64_t>())) return std::nullopt;
    if (!value_->is_number()) return std::nullopt;
    return value_->get<std::int64_t>();
}

std::optional<double> JsonValue::AsNumber() const {
    if (!value_->is_number()) return std::nullopt;
    return value_->get<double>();
}

std::optional<std::string_view> JsonValue::AsString() const {
    if (!value_->is_string()) return std::nullopt;
    return value_->get_ref<const std::string&>();
}

std::size_t JsonValue::Size() const {
    // The library counts an object's members and gives 1 for a plain value, so other kinds are
    // answered with 0 here.
    return IsArray() ? value_->size() : 0;
}

JsonValue JsonValue::operator[](std::size_t index) const {
    // The index is not checked and must be below Size().
    return JsonValue((*value_)[index]);
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    const auto member = value_->find(key);
    if (member == value_->end()) return std::nullopt;
    return JsonValue(*member);
}

std::optional<JsonValue> JsonValue::FindIgnoringCase(std::string_view key) const {
    if (!IsObject()) return std::nullopt;
    // Members are visited in sorted order, so of "ID" and "id" the first wins, even if the other
    // matches exactly.
    for (const auto& [name, value] : value_->get_ref<const nlohmann::json::object_t&>())
        if (std::ranges::equal(name, key, {}, Lower, Lower)) return JsonValue(value);
    return std::nullopt;
}

void JsonValue::ForEachMember(const std::function<void(const std::string&, JsonValue)>& visit) const {
    if (!IsObject()) return;
    // Sorted by key, not in the order of the text.
    for (const auto& [name, value] : value_->get_ref<const nlohmann::json::object_t&>()) visit(name, JsonValue(value));
}

std::string JsonValue::Text() const {
    return Dump(*value_);
}

Result<JsonDocument> JsonDocument::Parse(std::string_view text) {
    if (IsNestedTooDeep(text)) return Failure{"The JSON is nested too deep"};
    try {
        return JsonDocument(std::make_shared<nlohmann::json>(nlohmann::json::parse(text)));
    } catch (const nlohmann::json::exception& error) {
        // The message quotes the offending token, which can be the whole text.
        constexpr std::size_t kLongestMessage = 300;
        return Failure{std::string(std::string_view(error.what()).substr(0, kLongestMessage))};
    }
}

void JsonText::Key(std::string_view key) {
    String(key);
    text_ += isIndented_ ? ": " : ":";
    // Set only after String, whose call to Separate would clear it again. The value that follows
    // then gets no comma or line break.
    followsKey_ = true;
}

void JsonText::Integer(std::int64_t value) {
    Raw(fmt::format_int(value).c_str());
}

void JsonText::Number(float value) {
    Raw(DecimalText(value));
}

void JsonText::Number(double value) {
    Raw(DecimalText(value));
}

void JsonText::String(std::string_view value) {
    if (std::ranges::any_of(value, NeedsEscaping)) return Raw(Dump(value));
    // Raw puts any comma and line break before the opening quote; the rest is appended directly to
    // avoid a second separator.
    Raw("\"");
    text_.append(value).push_back('"');
}

void JsonText::Raw(std::string_view json) {
    Separate();
    text_ += json;
}

void JsonText::Open(char bracket) {
    Separate();
    text_ += bracket;
    ++depth_;
    isFirst_ = true;
}

void JsonText::Close(char bracket) {
    --depth_;
    // A flag still set means an empty container, written as {} on one line. Clearing it gives the
    // next sibling its comma, and the depth is already lowered so that the bracket lines up with
    // its opening line.
    if (!std::exchange(isFirst_, false)) BreakLine();
    text_ += bracket;
}

void JsonText::Separate() {
    if (std::exchange(followsKey_, false)) return;
    if (!std::exchange(isFirst_, false)) text_ += ',';
    // The outermost value starts the text without a line break.
    if (depth_ > 0) BreakLine();
}

void JsonText::BreakLine() {
    // At depth 2 this adds a newline and four spaces.
    if (isIndented_) text_.append(1, '\n').append(static_cast<std::size_t>(depth_) * kIndent, ' ');
}

}  // namespace mosaria

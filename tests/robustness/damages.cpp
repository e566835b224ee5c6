/*
 * Builds the ways in which a file or an answer can be wrong, each as a named function from whole
 * bytes to damaged ones. Some replace or garble the bytes; others parse the JSON, let Walk hand
 * each keyed value to a Change, and write the document out again. ForSomeKeys limits a Change to
 * some of the keys, and MixedJsonDamage picks a different Change for each of these. Every random
 * choice is derived from a key, a seed or a size, so a damage hits the same places whenever it is
 * repeated.
 */
#include "robustness/damages.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/random.h"
#include "platform/io/bitmap.h"

namespace mosaria {
namespace {

using Json = nlohmann::json;
/// Is given every value of a document, the innermost first, with a number that all values of its key share.
using Change = std::function<void(Json& value, std::uint64_t keyNumber)>;

template <class T>
using Limits = std::numeric_limits<T>;

// Elements take their array's key plus "[]", so {"rows":[{"code":"a"}]} gives changes for "code",
// "rows[]" and "rows", in that order. The outermost value has an empty key and stays as it is. A
// document inside a string is changed under the string's key and then written back as text, so the
// outer value remains a string.
void Walk(Json& value, const std::string& key, const Change& change) {
    if (value.is_object())
        for (auto& [name, member] : value.items()) Walk(member, name, change);
    if (value.is_array())
        for (Json& element : value) Walk(element, key + "[]", change);
    // Some preferences hold a document of their own.
    if (value.is_string() && value.get_ref<std::string&>().starts_with("{\"")) {
        Json inner = Json::parse(value.get_ref<std::string&>());
        Walk(inner, key, change);
        value = inner.dump();
    } else if (!key.empty()) {
        change(value, std::hash<std::string>()(key));
    }
}

Damage OfValues(std::string name, Change change) {
    return {std::move(name), [change = std::move(change)](const std::string& whole) {
                Json document = Json::parse(whole, nullptr, /*allow_exceptions=*/false);
                // Bytes that are not JSON come back unchanged.
                if (document.is_discarded()) return whole;
                Walk(document, "", change);
                return document.dump();
            }};
}

Damage ReplacedBy(std::string name, std::string bytes) {
    return {std::move(name), [bytes = std::move(bytes)](const std::string&) { return bytes; }};
}

// Keeps the kind of number: 5 becomes `whole`, and 0.5 becomes `decimal`. Other values are left
// alone.
Change NumbersBecome(Json whole, double decimal) {
    return [=](Json& value, std::uint64_t) {
        if (value.is_number()) value = value.is_number_float() ? Json(decimal) : whole;
    };
}

void Hostile(Json& value, std::uint64_t keyNumber) {
    // The explicit length of 8 keeps the text going past its NUL: a, NUL, b, CR, LF and the three
    // UTF-8 bytes of U+202E.
    const std::string names[] = {"../../../escaped",
                                 "http://content.mosaria.invalid/..%2F..%2F..%2Fescaped",
                                 "file:///dev/zero",
                                 "%s%n{0}{}{99} <b>&",
                                 std::string("a\0b\r\n\u202e", 8),
                                 std::string(5000, 'W'),
                                 "journey_current.json",
                                 "9223372036854775807",
                                 "-9223372036854775808",
                                 "2147483647_20260615",
                                 "9999-99-99 99:99:99"};
    // All values of a key get the same name. With 11 names, number 14 picks index 3, the one with
    // the format signs.
    if (value.is_string()) value = names[keyNumber % std::size(names)];
}

using NamedChanges = std::vector<std::pair<std::string, Change>>;

/// These leave a document readable, so the damage reaches the game's rules.
NamedChanges ChangesWithinType() {
    // NullParts spares numbers and booleans, as a null there may not fit the type and could get
    // the whole document refused.
    return {{"Largest", NumbersBecome(Limits<int>::max(), 3e38)},
            {"Smallest", NumbersBecome(Limits<int>::min(), -3e38)},
            {"Negative", NumbersBecome(-1, -1)},
            {"Zero", NumbersBecome(0, 0)},
            {"HostileNames", Hostile},
            {"EmptyTexts", [](Json& value, auto) { value = value.is_string() ? Json("") : value; }},
            {"NullParts", [](Json& value, auto) { value = value.is_number() || value.is_boolean() ? value : Json(); }},
            {"Repeats", [](Json& value, auto) {
                 // Puts two copies of the last element in front: [a, b] becomes [b, b, a, b].
                 if (value.is_array() && !value.empty()) value.insert(value.begin(), 2, Json(value.back()));
             }}};
}

NamedChanges ChangesOfType() {
    // The huge numbers belong here because they overflow: the largest 64-bit integer does not fit
    // an int, nor 1e300 a float, while the 3e38 of "Largest" still does.
    return {{"WrongTypes", [](Json& value, auto) { value = value.is_string() ? Json(7) : Json("seven"); }},
            {"Nulls", [](Json& value, auto) { value = nullptr; }},
            {"Huge", NumbersBecome(Limits<std::int64_t>::max(), 1e300)},
            {"HugeNegative", NumbersBecome(Limits<std::int64_t>::min(), -1e300)}};
}

Change ForSomeKeys(Change change, std::uint64_t seed, int oneIn) {
    return [=](Json& value, std::uint64_t keyNumber) {
        // Seeding with the key makes all values of one key hit or spared together. The change gets
        // a fresh number, so its own choice varies with the seed too.
        Random random(keyNumber ^ seed);
        if (random.Range(0, oneIn) == 0) change(value, random.Next());
    };
}

// The damage test takes "Cut" by its index, 1, so the order must stay.
std::vector<Damage> ByteDamages() {
    return {ReplacedBy("Empty", ""),
            {"Cut", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
            {"Noise", [](std::string bytes) {
                 Random random(bytes.size());
                 // The first quarter stays intact, so that a file can still be recognised by its
                 // beginning. Of 100 bytes, those at 25, 32 and so on up to 95 are overwritten.
                 for (std::size_t i = bytes.size() / 4; i < bytes.size(); i += 7)
                     bytes[i] = static_cast<char>(random.Next());
                 return bytes;
             }}};
}

std::string Png(Vec2i size) {
    return *EncodePng(Bitmap::Filled(size, Color::White()));
}

}  // namespace

std::vector<Damage> JsonDamages() {
    std::vector<Damage> damages = ByteDamages();
    damages.push_back(ReplacedBy("OnlyNull", "null"));
    damages.push_back(ReplacedBy("NoFields", "{}"));
    damages.push_back(ReplacedBy("Bottomless", std::string(100'000, '[')));
    for (const NamedChanges& changes : {ChangesWithinType(), ChangesOfType()}) {
        for (const auto& [name, change] : changes) {
            // The list's length serves as the seed of the "Some" form: 7 for the first change, 9
            // for the second. A damage added further up therefore shifts which keys the later ones
            // hit.
            damages.push_back(OfValues(name, change));
            // Where everything is wrong, the first check turns the whole document away.
            damages.push_back(OfValues("Some" + name, ForSomeKeys(change, damages.size(), 3)));
        }
    }
    return damages;
}

std::vector<Damage> PictureDamages() {
    // A PNG has its width here, after the signature and the length and type of the first chunk,
    // and its height in the next four bytes. "Huge" fills both with 0x7f, which claims 2139062143
    // pixels each way.
    constexpr std::size_t kPngSizeOffset = 16;
    std::vector<Damage> damages = ByteDamages();
    damages.push_back(ReplacedBy("ErrorPage", "<html>Not found</html>"));
    damages.push_back(ReplacedBy("OnePixel", Png({1, 1})));
    damages.push_back(ReplacedBy("Sliver", Png({4000, 1})));
    damages.push_back(ReplacedBy("Huge", Png({1, 1}).replace(kPngSizeOffset, 8, 8, '\x7f')));
    return damages;
}

Damage MixedJsonDamage(std::uint64_t seed) {
    const Change any = [changes = ChangesWithinType()](Json& value, std::uint64_t keyNumber) {
        // The remainder picks the change and the quotient is left for its own choice. Number 100
        // gives 100 % 8 = 4, "HostileNames", which receives 12 and takes name 12 % 11 = 1.
        changes[keyNumber % changes.size()].second(value, keyNumber / changes.size());
    };
    return OfValues("Mixed" + std::to_string(seed), ForSomeKeys(any, seed, 2));
}

}  // namespace mosaria

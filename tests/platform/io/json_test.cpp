/*
 * Writes and reads one sample record in the Exact, Stored and Live forms. Its Fields function
 * names the members for both directions, so the tests can compare written text, read it back and
 * feed in text that must be refused.
 */
#include "platform/io/json.h"

#include <gtest/gtest.h>

namespace mosaria {
namespace {

struct Sample {
    int count = 0;
    std::string name;
    std::optional<std::int64_t> id;
    std::vector<Vec2> points;
    JsonAny extra;

    // `field` is either a writer or a reader. Omittable members leave no key when empty; the
    // others are always written.
    static void Fields(auto& self, auto& field) {
        field("count", self.count);
        field("name", self.name);
        field.Omittable("id", self.id);
        field("points", self.points);
        field.Omittable("extra", self.extra);
    }
};

TEST(Json, FormsDifferInIndentationEmptyStringsAndLetterCase) {
    const Sample sample{.count = 1, .points = {{0.1f, -2}}};
    EXPECT_EQ(ToJson(sample, JsonForm::Exact), R"({"count":1,"name":"","points":[{"x":0.1,"y":-2.0}]})");
    EXPECT_EQ(ToJson(Sample{.id = 5}, JsonForm::Stored),
              "{\n  \"count\": 0,\n  \"name\": null,\n  \"id\": 5,\n  \"points\": []\n}");

    // "COUNT" matches only where letter case is ignored, so Exact treats it as unknown. The
    // bracket inside the string must not end `extra`, which is kept as raw text.
    const char* text = R"({"COUNT":4,"unknown":{"a":[]},"name":null,"id":null,"points":null,"extra":[1,"]"]})";
    EXPECT_EQ(FromJson<Sample>(text, JsonForm::Live)->count, 4);
    EXPECT_EQ(FromJson<Sample>(text, JsonForm::Exact)->count, 0);
    EXPECT_EQ(FromJson<Sample>(text, JsonForm::Stored)->extra.text, R"([1,"]"])");
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
    const Sample sample{
        .name = "a\"\\\n猫\xFF" + std::string(100, '['), .id = INT64_MIN, .points = {{NAN, INFINITY}, {3e38f, 1e-30f}}};
    const auto read = FromJson<Sample>(ToJson(sample, JsonForm::Exact), JsonForm::Exact);
    ASSERT_TRUE(read) << read.Error().message;
    EXPECT_EQ(read->name, "a\"\\\n猫\uFFFD" + std::string(100, '['));
    EXPECT_EQ(read->id, INT64_MIN);
    // JSON has no NaN or infinity, so both come back as 0, and the stray byte in the name comes
    // back as U+FFFD.
    EXPECT_EQ(read->points, (std::vector{Vec2(0), sample.points[1]}));
}

TEST(Json, TextThatIsMalformedOrDoesNotFitIsAFailure) {
    // Nesting this deep must be refused rather than use up the stack.
    const std::string deep = R"({"extra":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The large numbers lie just past their types: 2147483648 for int, 9223372036854775808 for 64
    // bits and 1e39 for float. 1e999 fails even under an unknown key.
    for (const char* text :
         {"", "null", "[]", "{", "{} x", deep.c_str(), R"({"count":null})", R"({"count":"1"})", R"({"count":1.5})",
          R"({"count":2147483648})", R"({"id":9223372036854775808})", R"({"id":1e30})", R"({"unknown":1e999})",
          R"({"name":1})", "{\"name\":\"\xFF\"}", R"({"points":{}})", R"({"points":[{"x":1e39}]})"})
        EXPECT_FALSE(FromJson<Sample>(text, JsonForm::Live)) << std::string_view(text).substr(0, 40);
}

}  // namespace
}  // namespace mosaria

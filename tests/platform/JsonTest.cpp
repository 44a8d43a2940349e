/*
 * Checks the JSON wrapper and the MD5 helper with tables of inputs and exact expected texts.
 * Encoding gives an optional string that is empty when a value has no JSON form, and decoding
 * gives an optional value plus an error text when it fails. Further tests fix the nesting limit
 * and the rule by which a key counts as present.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/services/Json.h"
#include "platform/services/Md5.h"

using namespace platform::services;
using json::Value;

namespace {

TEST(Json, EncodeTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        Value value;
        std::optional<std::string> expected;
    };
    // Doubles with no fraction are written as integers at any depth, but 1e300 is beyond a 64-bit
    // integer and keeps its exponent. The control character text needs its explicit length of 5,
    // or it would end at the zero byte. The three bytes expected for bad UTF-8 are the replacement
    // character U+FFFD.
    const Case cases[] = {
        {"a millisecond time stays an integer", Value{{"ts", 1735200000000.0}}, R"({"ts":1735200000000})"},
        {"a fraction keeps its shortest form", Value{{"v", 2.5}}, R"({"v":2.5})"},
        {"negative zero", Value{{"v", -0.0}}, R"({"v":0})"},
        {"nested integral doubles", Value{{"hand", Value::array({Value::array({1.0, 2.0}), 3.0})}},
         R"({"hand":[[1,2],3]})"},
        {"too large for an integer keeps the float form", Value{{"v", 1e300}}, R"({"v":1e+300})"},
        {"NaN refuses the message", Value{{"a", 1}, {"b", Value::array({nan})}}, std::nullopt},
        {"infinity refuses the message", Value{{"v", -inf}}, std::nullopt},
        {"an unset text goes out as null", Value{{"pId", nullptr}, {"k", "pux"}}, R"({"pId":null,"k":"pux"})"},
        {"keys keep insertion order", Value{{"z", 1}, {"a", 2}}, R"({"z":1,"a":2})"},
        {"control characters are escaped", Value{{"t", std::string("a\0b\n\x1f", 5)}}, R"({"t":"a\u0000b\n\u001f"})"},
        {"Turkish letters pass as they are", Value::array({"Çip ğüşıöİ"}), R"(["Çip ğüşıöİ"])"},
        {"bad UTF-8 is replaced, never thrown over", Value::array({std::string("a\xff")}), "[\"a\xEF\xBF\xBD\"]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the optionals covers both outcomes: a refused message equals nullopt and not
        // an empty string.
        EXPECT_EQ(json::encode(c.value), c.expected);
    }
}

TEST(Json, DecodeTable) {
    struct Case {
        const char* text;
        bool ok;
        const char* dumped;
    };
    // The dumped column is read just for rows that succeed. A text counts as valid only when all
    // of it is one JSON value, so anything after the closing brace fails it.
    const Case cases[] = {
        {R"({"k":12,"gameId":3.5})", true, R"({"k":12,"gameId":3.5})"},
        {"null", true, "null"},
        {"[1,\"a\"]", true, R"([1,"a"])"},
        {"", false, ""},
        {"{\"k\":", false, ""},
        {"{\"k\":1}trailing", false, ""},
        {"not json", false, ""},
        {"\"\xC3\"", false, ""},  // a cut UTF-8 sequence
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto v = json::decode(c.text, &error);
        // ASSERT leaves the test on a mismatch, so v is not read below when it is empty.
        ASSERT_EQ(v.has_value(), c.ok);
        if (c.ok) EXPECT_EQ(v->dump(), c.dumped);
        else EXPECT_FALSE(error.empty());
    }
}

// Nesting deep enough to run the stack out is refused before parsing; brackets inside texts
// and escaped quotes do not count.
TEST(Json, DecodeRefusesDeepNesting) {
    // Opens and closes the given number of arrays: 100 levels is the deepest accepted here and 101
    // is the first refused.
    auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    EXPECT_TRUE(json::decode(nested(100)));
    std::string error;
    EXPECT_FALSE(json::decode(nested(101), &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
    EXPECT_FALSE(json::decode("{\"a\":" + nested(200000) + "}"));
    // The text holds 500 brackets, an escaped quote and three braces, yet the real depth is one
    // object.
    EXPECT_TRUE(json::decode("{\"t\":\"" + std::string(500, '[') + "\\\"{{{\"}"));
}

TEST(Json, NullCountsAsAbsent) {
    auto v = *json::decode(R"({"settings":null,"result":0,"rewardGiven":false})");
    // A null value reads like a missing key, while 0 and false are values and count as present.
    EXPECT_FALSE(json::has(v, "settings"));
    EXPECT_FALSE(json::has(v, "missing"));
    EXPECT_TRUE(json::has(v, "result"));
    EXPECT_TRUE(json::has(v, "rewardGiven"));
    EXPECT_FALSE(json::has(Value::array({1}), "k"));  // not an object: nothing is present
    EXPECT_FALSE(json::has(Value(), "k"));
}

TEST(Md5, Digests) {
    // The result is compared as lower-case hex digits, so a change of case would fail here.
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The digest of the text's UTF-8 bytes, not of a Latin-1 or UTF-16 form.
    EXPECT_EQ(md5Hex("Çağrı Işık"), "2286625e09bf0734074340f49c40b1db");
}

}  // namespace

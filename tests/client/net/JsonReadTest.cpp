/*
 * Checks the field readers that turn a missing, null or wrongly typed value into an empty result
 * or the caller's fallback. One message holds a value of each kind, and every reader is tried on
 * every key.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/JsonRead.h"

using okey::Json;
namespace json = okey::json;

TEST(JsonRead, AbsentNullAndWrongTypesReadAsAbsent) {
    const Json msg = Json::parse(R"({"n":null,"i":7,"neg":-2.9,"f":12.75,"ts":1735200000000,"big":1e300,
        "u":18446744073709551615,"s":"metin","b":true,"a":[1,2],"o":{"x":1}})");
    // An empty optional means the reader must report the value as absent. For "u" only integer is
    // empty: the value is above the signed 64-bit maximum, while number gives the nearest double.
    struct Case {
        const char* key;
        bool has;
        std::optional<double> number;
        std::optional<std::int64_t> integer;
        std::optional<std::string> text;
        bool array;
    };
    const std::vector<Case> cases = {
        {"missing", false, {}, {}, {}, false},
        {"n", false, {}, {}, {}, false},
        {"i", true, 7.0, 7, {}, false},
        {"neg", true, -2.9, -2, {}, false},  // the whole part, toward zero
        {"f", true, 12.75, 12, {}, false},
        {"ts", true, 1735200000000.0, 1735200000000, {}, false},
        {"big", true, 1e300, {}, {}, false},  // no 64-bit whole part
        {"u", true, 18446744073709551615.0, {}, {}, false},
        {"s", true, {}, {}, "metin", false},
        {"b", true, {}, {}, {}, false},  // a truth is not a number
        {"a", true, {}, {}, {}, true},
        {"o", true, {}, {}, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json::has(msg, c.key), c.has) << c.key;
        EXPECT_EQ(json::number(msg, c.key), c.number) << c.key;
        EXPECT_EQ(json::integer(msg, c.key), c.integer) << c.key;
        EXPECT_EQ(json::text(msg, c.key), c.text) << c.key;
        EXPECT_EQ(json::array(msg, c.key) != nullptr, c.array) << c.key;
    }
    // The fallback is used for a wrong type as well as for a missing key.
    EXPECT_EQ(json::number(msg, "s", -1), -1);
    EXPECT_EQ(json::integer(msg, "missing", 15), 15);
    EXPECT_EQ(json::text(msg, "i", "yok"), "yok");
    EXPECT_NE(json::object(msg, "o"), nullptr);
}

// The text "k" and the array holding "k" both contain the name asked for, yet neither has a field
// called that.
TEST(JsonRead, AValueThatIsNotAnObjectHasNoFields) {
    for (const Json& v : {Json(), Json(3), Json("k"), Json::array({"k"})}) {
        EXPECT_FALSE(json::has(v, "k"));
        EXPECT_EQ(json::text(v, "k"), std::nullopt);
        EXPECT_EQ(json::integer(v, "k"), std::nullopt);
    }
}

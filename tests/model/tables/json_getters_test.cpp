/*
 * Puts the same values through the two families of getters. JsonUtil rounds numbers and throws a
 * Fault on text that is not a whole number in range, while JsonGet cuts the fraction off and falls
 * back to 0. Code that moves from one family to the other can therefore change its results without
 * any error.
 */
#include <gtest/gtest.h>

#include "model/tables/json_get.h"
#include "model/tables/json_util.h"

namespace {

TEST(JsonGetters, OneRoundsAndTheOtherCuts) {
    // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The integer 4294967297
    // is 2^32 + 1 and keeps its low 32 bits, which is 1, whereas the double 1e30 stops at the
    // largest int.
    const struct {
        Json value;
        int strict, loose;
    } cases[] = {{nullptr, 0, 0},
                 {2.5, 2, 2},
                 {3.5, 4, 3},
                 {-2.9, -3, -2},
                 {"42", 42, 42},
                 {true, 0, 1},
                 {4294967297, 1, 1},
                 {1e30, INT32_MAX, INT32_MAX},
                 {HUGE_VAL, INT32_MIN, INT32_MIN},
                 {Json::Object(), 0, 0}};
    for (const auto& [value, strict, loose] : cases) {
        EXPECT_EQ(JsonUtil::get_int(value), strict) << value;
        EXPECT_EQ(JsonGet::Int(value), loose) << value;
    }
    EXPECT_EQ(JsonUtil::get_uint(-1), UINT32_MAX);
    EXPECT_EQ(JsonUtil::get_ulong(-1.0), UINT64_MAX);
    EXPECT_EQ(JsonGet::Ulong(-1.0), UINT64_MAX);
    EXPECT_EQ(JsonGet::Long(1e30), INT64_MAX);
}

TEST(JsonGetters, OnlyTheStrictOnesFailOnText) {
    // "2147483648" is one more than an int can hold. "1.5" is not cut to 1 by the loose getter, as
    // a number would be, but gives 0.
    for (const char* text : {"", "abc", "1.5", "2147483648"}) {
        EXPECT_THROW(JsonUtil::get_int(text), Fault) << text;
        EXPECT_EQ(JsonGet::Int(text), 0) << text;
    }
    EXPECT_THROW(JsonUtil::get_bool("true"), Fault);
    EXPECT_TRUE(JsonGet::Bool("TRUE"));
    // Numeric text is true when it is above zero, so "-1" is false.
    EXPECT_TRUE(JsonGet::Bool("0.5"));
    EXPECT_FALSE(JsonGet::Bool("-1"));
    EXPECT_FALSE(JsonUtil::get_bool(0.4));
}

TEST(JsonGetters, TextsAndArrays) {
    const Json object = JsonGet::Get(R"({"a": [1, 2.5, "3"]})");
    EXPECT_EQ(JsonUtil::arr_int(object, "a"), (std::vector{1, 2, 3}));
    // A missing key gives no vector at all, not an empty one.
    EXPECT_EQ(JsonUtil::arr_int(object, "b"), std::nullopt);
    EXPECT_EQ(JsonUtil::get_string(true), "1");
    EXPECT_EQ(JsonUtil::get_string(10000000000), "10000000000");
    EXPECT_EQ(JsonUtil::get_string(nullptr), std::nullopt);
    EXPECT_THROW(JsonUtil::get_string(object["a"]), Fault);
    EXPECT_EQ(JsonGet::String(object["a"]), R"([1,2.5,"3"])");
}

}  // namespace

/*
 * Sends room values through JSON text and back and checks that the kind survives along with the
 * number. Readers do not convert between kinds, and malformed input ends in a RoomValueError.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/rooms/RoomValue.h"

namespace quellmor {
namespace {

RoomValue RoundTrip(const RoomValue& value) {
    // Goes through printed text and not just the tree, so the printing and parsing of numbers is
    // covered as well.
    return RoomValue::FromJson(Json::Parse(value.ToJson().Text()));
}

TEST(RoomValueTest, EveryKindComesBackAsItself) {
    const RoomValue value = RoomValue::Map{
        {"int", std::int32_t{-7}},
        {"long", std::int64_t{1'767'614'400'123}},
        {"float", 0.1f},
        {"flag", true},
        {"text", "Ann"},
        {"position", RoomVector{1.5f, -2, 0}},
        {"list", RoomValue::Array{std::int32_t{1}, "two", RoomValue()}},
    };
    EXPECT_EQ(RoundTrip(value), value);
}

TEST(RoomValueTest, ReadersRefuseAnotherKind) {
    const RoomValue value = std::int32_t{5};
    EXPECT_EQ(value.As<std::int32_t>(), 5);
    EXPECT_THROW(value.As<std::int64_t>(), RoomValueError);
    EXPECT_THROW(value.As<float>(), RoomValueError);
    EXPECT_THROW(RoomValue(3.0f).As<std::int32_t>(), RoomValueError);
}

TEST(RoomValueTest, NumbersThatAreNotFiniteArriveAsNull) {
    EXPECT_TRUE(RoundTrip(std::numeric_limits<float>::infinity()).IsNull());
    EXPECT_TRUE(RoundTrip(std::nanf("")).IsNull());
    // One component that is not finite turns the whole vector into null.
    EXPECT_TRUE(RoundTrip(RoomVector{0, std::nanf(""), 0}).IsNull());
}

TEST(RoomValueTest, MalformedValuesAreRefused) {
    // Each text is valid JSON, so the error has to come from FromJson. 3000000000 is above the
    // largest 32-bit integer, 2147483647, and 1e39 is above the largest float.
    for (const char* text : {R"({"i":1,"f":2})", R"({"i":3000000000})", R"({"f":1e39})", R"({"v":[1,2]})",
                             R"({"x":1})", R"({"s":5})", R"([1])", R"(7)"})
        EXPECT_THROW(RoomValue::FromJson(Json::Parse(text)), RoomValueError) << text;
}

}  // namespace
}  // namespace quellmor

/*
 * Turns JSON text into small nested records and back, and compares the exact text, values and
 * fault messages. The record types list their fields for FromJsonText and ToJsonText, while
 * Json::Parse and Text go through a plain tree that knows no fields. FaultOf makes a thrown fault
 * a string that a table can hold.
 */
#include <gtest/gtest.h>

#include "platform/json/Records.h"

namespace quellmor {
namespace {

// Furious follows Angry = 5 and so is 6, which leaves 2 as a number without a name.
QUELLMOR_ENUM(Mood, Calm, Angry = 5, Furious);

struct Pet {
    Mood mood = Mood::Calm;
    float speed = 1;
    QUELLMOR_FIELDS(mood, speed)
};

struct Keeper {
    std::int64_t gold = 0;
    std::string name;
    int level = 3;
    std::vector<Pet> pets;
    Pet favourite;
    std::optional<bool> retired;
    QUELLMOR_FIELDS(gold, name, level, pets, favourite, retired)
};

std::string FaultOf(std::string_view text, JsonStyle style) {
    try {
        FromJsonText<Keeper>(text, style);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no fault";
}

TEST(JsonTest, ARecordKeepsItsOrderAndItsExactNumbers) {
    // The first number is 2^53 + 1, which a double would round to 9007199254740992. The empty
    // retired is expected to leave no key behind.
    const std::string text =
        R"({"gold":9007199254740993,"name":"Ёж \"\\\n\u0001","level":-2,"pets":[{"mood":6,"speed":0.1},)"
        R"({"mood":0,"speed":3.4028235e+38}],"favourite":{"mood":5,"speed":1}})";
    EXPECT_EQ(ToJsonText(FromJsonText<Keeper>(text)), text);
    EXPECT_EQ(Json::Parse(text).Text(), text);
    EXPECT_EQ(Json(0.1f).Text(), "0.1");
}

TEST(JsonTest, MissingFieldsAreZeroOnTheWireAndDefaultsInContent) {
    const auto wire = FromJsonText<Keeper>(R"({"unknown": 1, "name": null})");
    EXPECT_EQ(wire.level, 0);
    EXPECT_EQ(wire.favourite.speed, 0);

    const auto content = FromJsonText<Keeper>(R"({"favourite": {"mood": "Furious"}})", JsonStyle::Content);
    EXPECT_EQ(content.level, 3);
    EXPECT_EQ(content.favourite.speed, 1);
    EXPECT_EQ(content.favourite.mood, Mood::Furious);
}

TEST(JsonTest, FaultsNameTheirPlace) {
    using enum JsonStyle;
    // 2147483648 is 2^31 and 9223372036854775808 is 2^63, each one more than its field can hold.
    // The stray byte after "secret" is the 17th of its text, hence column 17.
    const std::tuple<std::string, JsonStyle, std::string> cases[] = {
        {R"({"pets": [{}, {"sped": 1}]})", Content, "/pets/1/sped: unknown field"},
        {R"({"level": 1, "level": 2})", Content, "/level: the field is given twice"},
        {R"({"pets": [{"mood": "Glad"}]})", Content, "/pets/0/mood: unknown value \"Glad\""},
        {R"({"pets": [{"mood": 2}]})", Wire, "/pets/0/mood: unknown value 2"},
        {R"({"level": 2147483648})", Wire, "/level: the number is out of range"},
        {R"({"gold": 9223372036854775808})", Wire, "/gold: expected a whole number"},
        {R"({"favourite": {"speed": 1e39}})", Wire, "/favourite/speed: the number is out of range"},
        {"null", Wire, "expected an object"},
        {"", Wire, "malformed JSON at line 1, column 1"},
        {"{\"name\": \"secret\xFF\"}", Wire, "malformed JSON at line 1, column 17"},
        {std::string(100'000, '['), Wire, "JSON is nested too deeply"},
    };
    for (const auto& [text, style, fault] : cases) EXPECT_EQ(FaultOf(text, style), fault);
}

TEST(JsonTest, WhateverIsWrittenCanBeReadBack) {
    // Each byte that fits no UTF-8 sequence becomes one U+FFFD: two for C0 80, three for ED A0 80,
    // one for the cut-off D0.
    const Keeper keeper{.name = "a\xC0\x80\xED\xA0\x80z\xD0", .pets = {{.speed = NAN}, {.speed = -INFINITY}}};
    const auto read = FromJsonText<Keeper>(ToJsonText(keeper));
    EXPECT_EQ(read.name, "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz\uFFFD");
    EXPECT_EQ(read.pets[0].speed, 0);
    EXPECT_EQ(read.pets[1].speed, std::numeric_limits<float>::lowest());
}

TEST(JsonTest, PointersReachIntoObjectsAndLists) {
    const Json json = Json::Parse(R"({"a": [{"b": 4}]})");
    EXPECT_EQ(*json.AtPointer("/a/0/b"), Json(4));
    // In turn: past the end, an empty index, an index with a letter behind it, an absent key, no
    // leading slash, a step into a number.
    for (const char* nowhere : {"/a/1", "/a/", "/a/0x", "/b", "a", "/a/0/b/c"})
        EXPECT_EQ(json.AtPointer(nowhere), nullptr);
}

}  // namespace
}  // namespace quellmor

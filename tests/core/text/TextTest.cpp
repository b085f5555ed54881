/*
 * Checks the texts shown to the player: shortened numbers, patterns with placeholders, translated
 * entries and the test for blank text. Number shortening works in single precision and rounds
 * halves to even, which decides several of the expected values. Broken patterns and unknown keys
 * throw instead of yielding a wrong text.
 */
#include <gmock/gmock.h>

#include "core/text/Blank.h"
#include "core/text/Localization.h"
#include "core/text/NumberText.h"

namespace quellmor {
namespace {

TEST(NumberText, ShortensInSinglePrecisionWithHalvesToEven) {
    // 1005 is 1.005K or 100.5 hundredths, and the half goes to the even 100, giving 1K; 1015 goes
    // from 101.5 to 102. The unit is chosen before rounding, so 999,999 becomes 1000K. 999,999,999
    // is already a full billion in single precision, hence 1B. Negative numbers are not shortened.
    const std::pair<std::int64_t, const char*> cases[] = {{-5000, "-5000"},
                                                          {999, "999"},
                                                          {1000, "1K"},
                                                          {1005, "1K"},
                                                          {1015, "1.02K"},
                                                          {1235, "1.24K"},
                                                          {12'345, "12.34K"},
                                                          {999'999, "1000K"},
                                                          {1'234'567, "1.23M"},
                                                          {999'999'999, "1B"},
                                                          {2'500'000'000'000, "2.5T"},
                                                          {999'999'999'999'999, "1Qa"},
                                                          {7'250'000'000'000'000, "7.25Qa"},
                                                          {9'000'000'000'000'000'000, "9Qi"},
                                                          {std::numeric_limits<std::int64_t>::max(), "9.22Qi"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Utils::Normalize(value), text);

    EXPECT_EQ(Utils::Normalize(9999, {.ThousandMinValue = 10'000}), "9999");
    // Floats are rounded to a whole number first: 999.5 becomes 1000 and is then shortened, while
    // 2.5 goes to the even 2.
    EXPECT_EQ(Utils::Normalize(999.5f), "1K");
    EXPECT_EQ(Utils::Normalize(2.5f), "2");
    // Infinity is held to the largest 64-bit number.
    EXPECT_EQ(Utils::Normalize(std::numeric_limits<float>::infinity()), "9.22Qi");
    // FormatLong stays with M where Normalize would go on to B.
    EXPECT_EQ(Utils::FormatLong(2'500'000'000), "2500M");
}

TEST(TextFormat, FillsPlaceholders) {
    const TextArguments arguments{"меч", 7, 0.1f * 3, -1234567};
    // Doubled braces stand for one brace. A positive width aligns right, a negative one left, and
    // it counts letters, not bytes: the three Cyrillic letters take six bytes but still get two
    // spaces.
    const std::pair<const char*, const char*> cases[] = {{"{1} {0}{0}", "7 мечмеч"},
                                                         {"{2}", "0.3"},
                                                         {"{{{1}}}", "{7}"},
                                                         {"{0,5}|{1,-3}|", "  меч|7  |"},
                                                         {"{1:00} {1:D3} {1:F1}", "07 007 7.0"},
                                                         {"{2:0.##} {2:0.00}", "0.3 0.30"},
                                                         {"{3:N0}", "-1,234,567"}};
    for (const auto& [pattern, text] : cases) EXPECT_EQ(FormatText(pattern, arguments), text);

    // The valid indices are 0 to 3, so {4} is refused, as are unclosed braces and unknown formats.
    for (const char* broken : {"{4}", "{-1}", "{0", "0}", "{}", "{x}", "{1:Q}"}) {
        EXPECT_THROW(FormatText(broken, arguments), std::invalid_argument) << broken;
    }
}

TEST(Localization, LooksUpInTheCurrentLanguageOnly) {
    // The key Hi appears twice, and the first entry must win over the empty second one.
    Localization table{.entries = {{"Hi", {{Language::En, "Hi {0}"}, {Language::Ru, "Привет, {0}"}}},
                                   {"Hi", {}},
                                   {"Bye", {{Language::En, "Bye"}}}}};
    EXPECT_EQ(table.GetLocalized("Hi"), "Hi {0}");
    table.language = Language::Ru;
    // Inserted text is not searched for placeholders again, so an argument of {1} stays as it is.
    EXPECT_EQ(table.GetLocalized("Hi", {"{1}"}), "Привет, {1}");
    // A known key without a translation gives an empty text; an unknown one, here differing in
    // case, throws.
    EXPECT_EQ(table.GetLocalized("Bye"), "");
    EXPECT_THAT([&] { table.GetLocalized("hi"); },
                testing::ThrowsMessage<std::invalid_argument>("Key hi not localized"));
}

TEST(Blank, KnowsWhiteSpaceBeyondAscii) {
    // The no-break space and the em space take several bytes in UTF-8, so a test byte by byte
    // would miss them.
    EXPECT_TRUE(Utils::IsEmpty(" \t\u00A0\u2003"));
    EXPECT_FALSE(Utils::IsEmpty(" я "));
}

}  // namespace
}  // namespace quellmor

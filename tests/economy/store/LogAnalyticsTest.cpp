/*
 * Writes two analytics events to a log that already has a line, then parses the file line by line
 * to show that each event was appended as one JSON record.
 */
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/json/Json.h"
#include "platform/sandbox/LogAnalytics.h"

namespace quellmor {
namespace {

TEST(LogAnalyticsTest, EachEventIsOneLineOfJsonAddedToTheFile) {
    TemporaryFolder folder;
    ManualClock clock;
    const std::filesystem::path file = folder.Path() / "analytics.log";
    ReplaceFile(file, "{\"event\":\"earlier\"}\n");
    LogAnalytics analytics(file, clock);
    // The quotes and the line break must be escaped, since a raw line break would split the record
    // and break the parsing below.
    analytics.ErrorEvent(AnalyticsSeverity::Info, "no \"order\"\nid");
    analytics.BusinessEvent("USD", 499, "gems_medium", "org.quellmor.gems.medium", "Shop", "{\"Payload\":\"{}\"}");

    std::vector<Json> lines;
    std::istringstream text(ReadFile(file));
    for (std::string line; std::getline(text, line);) lines.push_back(Json::Parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["severity"].AsString(), "Info");
    EXPECT_EQ(lines[1]["message"].AsString(), "no \"order\"\nid");
    EXPECT_EQ(lines[2]["amount"].AsInteger(), 499);
    // The receipt is JSON itself but is kept as a string, not as a nested object.
    EXPECT_EQ(lines[2]["receipt"].AsString(), "{\"Payload\":\"{}\"}");
    EXPECT_EQ(lines[2]["time"].AsInteger(), clock.Now());
}

}  // namespace
}  // namespace quellmor

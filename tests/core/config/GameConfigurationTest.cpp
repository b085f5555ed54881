/*
 * Checks two rules of the game configuration: which values a remote record may change, and how the
 * upgrade rule for an item is looked up.
 */
#include <gmock/gmock.h>

#include "platform/json/Records.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

TEST(GameConfiguration, TheRemoteRecordReplacesItsOwnValuesAndNoOthers) {
    GameConfiguration configuration = SmallConfiguration();
    configuration.UpdateData(FromJsonText<GameConfigurationDto>(R"({"boostersFreeCount":4,"expB":1})"));
    EXPECT_EQ(configuration.boostersFreeCount, 4);
    // The record leaves this field out, and it reads 0 afterwards.
    EXPECT_EQ(configuration.skillUpgradeBasePrice, 0);
    // The record has no expB field, so the 1 in the text is ignored and 100 stays.
    EXPECT_EQ(configuration.expB, 100);
    // A field added to or taken from the record changes this count.
    EXPECT_EQ(ToJson(GameConfigurationDto::Of(configuration)).AsObject().size(), 28);
}

TEST(GameConfiguration, UpgradeRulesGoByGroupQualityAndStarsAndTheLaterOneCounts) {
    GameConfiguration configuration = SmallConfiguration();
    // Both rules have the same key and differ only in price, so the result shows which of them is
    // used.
    for (const int price : {1, 2}) {
        configuration.itemUpgradeConfigs.push_back(
            {.quality = Quality::Legendary, .price = price, .starLevel = 2, .tag = ItemTag::Jewelry});
    }
    Item item{.tags = {ItemTag::Equipment, ItemTag::Jewelry}, .quality = Quality::Legendary, .starLevel = 2};
    EXPECT_EQ(configuration.GetItemUpgradeConfig(item).price, 2);

    // Without the Jewelry tag the item falls back to the Equipment group, for which there is no
    // rule.
    item.tags.clear();
    EXPECT_THAT([&] { configuration.GetItemUpgradeConfig(item); },
                testing::ThrowsMessage<std::invalid_argument>("Key Equipment:Legendary:2 not found"));
}

}  // namespace
}  // namespace quellmor

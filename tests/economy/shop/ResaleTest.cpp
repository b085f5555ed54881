/*
 * Checks the game's own configuration for ways to gain currency by buying or making something and
 * then selling or winning it back. The fixture loads that content and turns items into sell
 * values, and each test sets such a value against a cost: shop price, exchanged resources, upgrade
 * price, fused items or wheel spin. The tests loop over whatever the content holds, so a new offer
 * or item is covered without a change here, and a failure names the entry at fault.
 */
#include <algorithm>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "progression/inventory/EquipmentEventsHandler.h"
#include "support/OwnContent.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

using Amounts = std::map<GameCurrency, double>;

/// Nothing of the game's own content is bought, forged, fused or traded and then sold for more than it cost.
class ResaleTest : public testing::Test, public TestGame {
protected:
    ResaleTest() { configuration = OwnContent().configuration; }

    const InventoryCollection& Catalogue() const { return configuration.gameInventoryCollection; }

    // Prices the whole stack, since the item's own count is passed on.
    double SellValue(const Item& item) const {
        return static_cast<double>(EquipmentEventsHandler::SellPrice(configuration, item, item.count));
    }
    /// What that many of a catalogue item sell for, by currency: nothing for what cannot be sold.
    Amounts SellValue(std::string_view id, int count) const {
        const ItemPtr item = Item::Of(Catalogue().GetTemplate(id), count);
        // An empty map is enough for callers: reading a currency with operator[] then yields 0.
        if (!item->HasTag(ItemTag::Sellable)) return {};
        return {{item->sellPrice.currency, SellValue(*item)}};
    }

    /// The equipment's template, then each grade that fusing it leads to.
    Items Grades(const Item& entry) {
        // Jewelry stays at its template alone. For the rest, fusing has to raise starLevel to 5 in
        // the end, or this loop would not finish.
        Items grades{NewItem(entry.id)};
        while (!entry.HasTag(ItemTag::Jewelry) && grades.back()->starLevel < 5)
            grades.push_back(Rules().FuseItems({Item::Of(*grades.back(), 1)}));
        return grades;
    }
};

TEST_F(ResaleTest, NothingFromTheShopSellsBackForItsPrice) {
    for (const GameStoreItem& offer : configuration.catalogItemCollection.items) {
        // Sums all item grants of one offer, so a bundle is judged as a whole and not item by
        // item.
        Amounts back;
        for (const GrantItem& grant : offer.grantItems) {
            if (grant.type != GrantItemType::Item) continue;
            for (const auto& [currency, value] : SellValue(grant.itemId, static_cast<int>(grant.value)))
                back[currency] += value;
        }
        for (const auto& [currency, price] :
             Amounts{{GameCurrency::Gold, offer.goldPrice}, {GameCurrency::Gem, offer.gemPrice}}) {
            // A currency the offer has no price in is skipped, as is one that its items don't sell
            // for.
            if (price > 0 && back[currency] > 0) {
                EXPECT_LT(back[currency], price) << offer.id;
            }
        }
    }
}

TEST_F(ResaleTest, AnExchangeGivesLessGoldThanItsResourcesFetch) {
    const LootExchangeConfiguration& exchange = configuration.lootExchangeConfiguration;
    double cheapest = std::numeric_limits<double>::max();
    // A resource that sells for no gold counts as 0 here, which makes the check below fail for any
    // reward that does sell for gold.
    for (const std::string& id : exchange.resourceItems)
        cheapest = std::min(cheapest, SellValue(id, 1)[GameCurrency::Gold]);

    for (const ExchangeItemConfiguration& offer : exchange.exchangeConfigurations) {
        const ResourcesCountPerGrade& price = exchange.resourcesCounts.at(static_cast<std::size_t>(offer.grade));
        const double back = SellValue(offer.rewardItem.itemId, offer.rewardItem.itemCount)[GameCurrency::Gold];
        if (back > 0) {
            // Values all resources at the cheapest one, the worst case for the player. If the
            // cheapest sells for 5 and the grade takes 3 resources of 10 each, the reward must
            // sell for less than 150.
            EXPECT_LT(back, cheapest * price.resourcesCount * price.countPerResource)
                << offer.rewardItem.itemId << " on " << NameOf(offer.dayOfWeek);
        }
    }
}

TEST_F(ResaleTest, AForgedLevelSellsForNoMoreThanItCostAndInTheSameCurrency) {
    for (const ItemPtr& entry : Catalogue().FindAllByTag(ItemTag::Equipment)) {
        if (!entry->HasTag(ItemTag::Sellable)) continue;
        for (const ItemPtr& item : Grades(*entry)) {
            SCOPED_TRACE(fmt::format("{} {} with {} stars", entry->id, NameOf(item->quality), item->starLevel));
            const ItemUpgradeConfig& rule = configuration.GetItemUpgradeConfig(*item);
            EXPECT_EQ(NameOf(rule.currency), NameOf(item->sellPrice.currency));
            // The upgrade rule and this value must be read before the level goes up, because both
            // describe the step from the current level.
            const double before = SellValue(*item);
            item->level += 1;
            EXPECT_LE(SellValue(*item) - before, static_cast<double>(rule.price));
        }
    }
}

// At least one of the three must be at its top, and the fused item keeps the first one's sell price; the other two
// may be the cheapest equipment there is, at level 1.
TEST_F(ResaleTest, ThreeItemsSellForMoreThanWhatTheyFuseInto) {
    Items fusable = Catalogue().FindAllByTag(ItemTag::Equipment);
    std::erase_if(fusable, [](const ItemPtr& item) {
        return item->HasTag(ItemTag::Jewelry) || !item->HasTag(ItemTag::Sellable);
    });
    // min_element returns the end iterator for an empty list, and dereferencing that below would
    // be undefined.
    ASSERT_FALSE(fusable.empty());
    // Refers to an item held by the list, so fusable must stay unchanged while this is in use.
    const Item& cheapest =
        **std::ranges::min_element(fusable, {}, [](const ItemPtr& item) { return item->sellPrice.amount; });

    for (const ItemPtr& entry : fusable) {
        const Items grades = Grades(*entry);
        for (std::size_t grade = 0; grade + 1 < grades.size(); ++grade) {
            const ItemPtr top = Item::Of(*grades[grade], 1);
            SCOPED_TRACE(fmt::format("{} {} with {} stars", entry->id, NameOf(top->quality), top->starLevel));
            top->level = configuration.GetItemUpgradeConfig(*top).maxLevel;
            const ItemPtr filler = Item::Of(cheapest, 1);
            // Puts the filler in the same grade as the top item, while its level is left alone.
            // With a top worth 100 and fillers worth 10, the fused item must sell for less than
            // 120.
            filler->quality = top->quality;
            filler->starLevel = top->starLevel;
            EXPECT_LT(SellValue(*grades[grade + 1]), SellValue(*top) + 2 * SellValue(*filler));
        }
    }
}

TEST_F(ResaleTest, APaidSpinOfTheWheelWinsFewerGemsThanItCosts) {
    const RouletteSettings& wheel = configuration.rouletteSettings;
    double weights = 0;
    double gems = 0;
    for (const RouletteReward& reward : wheel.rewards) {
        // Counted before the type check, because rewards other than gems lower the average too.
        // Weights 1 and 3 with 40 gems on the first give 40 / 4 = 10 gems a spin.
        weights += reward.weight;
        if (reward.type != RouletteRewardType::Gem) continue;
        // It would outgrow any price at some stage.
        EXPECT_FALSE(reward.isStageMultiplier) << reward.id;
        gems += static_cast<double>(reward.weight) * static_cast<double>(reward.amount);
    }
    ASSERT_GT(weights, 0);
    EXPECT_LT(gems / weights, static_cast<double>(wheel.spinGemPrice));
}

}  // namespace
}  // namespace quellmor

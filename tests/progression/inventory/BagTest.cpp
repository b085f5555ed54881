/*
 * Tests the bag window together with the worn items it shows: sorting, cells, equipment slots,
 * sales, the filter and the rewards for purchases. Worn items carry the Equipped tag, and the
 * slots are a view that has to agree with those tags once the window is open. Requests go through
 * the scene's event hubs, the rules or the window's own controls, and results are read from the
 * saved items, the grid and the slots. The fixture delays the load until Start or Open, so a test
 * can fill the bag first and see what loading and opening make of it.
 */
#include <gmock/gmock.h>

#include "battle/spawning/TeamContexts.h"
#include "core/content/GameContent.h"
#include "core/events/EventHubs.h"
#include "presentation/PresentationComponents.h"
#include "presentation/kit/Buttons.h"
#include "progression/inventory/CharacterEquipments.h"
#include "progression/inventory/InventoryController.h"
#include "progression/inventory/InventoryItemActionsController.h"
#include "progression/inventory/InventoryScreen.h"
#include "support/GameTest.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class RecordedRewards final : public RewardsWindow, public Tracked {
public:
    std::vector<std::vector<std::pair<std::string, int>>> shown;

    void AwardItems(const Items& items, std::function<void()>) override {
        // Each call adds one list of id and count pairs in the order of the items. The callback is
        // dropped uncalled, so whatever it would do doesn't happen in these tests.
        auto& rows = shown.emplace_back();
        for (const ItemPtr& item : items) rows.emplace_back(item->id, item->count);
    }
    // Gems leave no trace in shown, so its size counts the item rewards alone.
    void AwardGems(std::int64_t, Quality, std::function<void()>) override {}
};

/// A loaded warrior with the game's own catalogue and slots, and the bag as the player sees it.
class BagTest : public GameTest {
protected:
    BagTest() {
        const GameContent& content = OwnContent();
        configuration = content.configuration;
        localization = content.localization;
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        hero = Root().AddChild("hero side").Add<PlayerContext>();
        bag = AddInventoryScreens(Root(), Rules(), *hero);
    }

    void Start() {
        // Open calls Start itself, and a test may have called Start before it, so the flag keeps
        // the game from being loaded twice.
        if (_started) return;
        _started = true;
        Load();
        Frame();
    }

    void Open() {
        Start();
        bag->Open();
        Run(0.5);
    }

    ItemPtr Worn(std::string_view id) {
        // Equipping through the handler, and not by setting the tag, takes off whatever held the
        // slots before.
        const ItemPtr item = Give(id);
        EquipmentEventsHandler::Instance(GetScene()).Equip(item);
        return item;
    }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const ItemPtr& item : state.playerInventoryCollection.items) ids.push_back(item->id);
        return ids;
    }

    std::vector<std::string> Slots() const {
        // One entry for each slot in the window's order, with a dash for an empty one. An item
        // that fills two slots appears twice.
        std::vector<std::string> held;
        for (const auto& slot : bag->Owner().GetInChildren<CharacterEquipments>()->slots)
            held.push_back(slot->Item() ? slot->Item()->id : "-");
        return held;
    }

    InventoryItemsCollection& Grid() const { return *bag->inventoryItemsCollection; }
    InventoryItemActionsController& Actions() const {
        return bag->Owner().Require<InventoryItemActionsController>();
    }

    Handle<PlayerContext> hero;
    Handle<InventoryController> bag;

private:
    bool _started = false;
};

TEST_F(BagTest, OpeningSortsTheBagByKindThenQualityThenLevel) {
    const auto give = [this](std::string_view id, Quality quality, int level) {
        const ItemPtr item = Give(id);
        item->quality = quality;
        item->level = level;
    };
    // The items go in out of order. The epic blade comes first although its level 3 is below the 5
    // of the rare one, so quality outranks level; between the two rare swords, 5 goes before 2.
    // The ring comes last as another kind.
    give("WayfarerSword", Quality::Rare, 2);
    give("CopperRing", Quality::Common, 1);
    give("MoonbrookBlade", Quality::Rare, 5);
    give("EmberthornBlade", Quality::Epic, 3);
    Open();
    EXPECT_THAT(Ids(), ElementsAre("EmberthornBlade", "MoonbrookBlade", "WayfarerSword", "CopperRing"));
}

TEST_F(BagTest, CellsFollowTheStacksAndLeaveOutWhatTheGridIgnores) {
    const ItemPtr potions = Give("HealthPotion", 5);
    const ItemPtr costume = Give("FestivalHat");
    // The costume is in the bag when the window opens, yet this tag keeps it from getting a cell,
    // so the grid holds the potions alone.
    costume->AddTag(ItemTag::InventoryIgnore);
    Open();
    ASSERT_EQ(Grid().InventoryItems.size(), 1u);
    const Handle<InventoryItem> cell = Grid().TryGetInventoryItem(*potions);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->count->Text(), "5");

    Rules().RemoveItem(*Item::Of(*potions, 2), false);
    EXPECT_EQ(cell->count->Text(), "3");
    // 5 - 2 - 3 = 0 ends the stack. The grid forgets the cell at once, but the cell object may
    // live a little longer, so its handle is expected to be empty only after some time has passed.
    Rules().RemoveItem(*Item::Of(*potions, 3), false);
    EXPECT_EQ(Grid().TryGetInventoryItem(*potions), nullptr);
    Run(0.5);
    EXPECT_FALSE(cell);
}

TEST_F(BagTest, AnItemTakesItsSlotsFromWhatHeldThem) {
    std::vector<std::string> takenOff;
    auto& handler = EquipmentEventsHandler::Instance(GetScene());
    handler.onItemUnEquipped.Add(*bag, [&takenOff](const ItemPtr& item) { takenOff.push_back(item->id); });
    Open();

    const ItemPtr sword = Worn("WayfarerSword");
    const ItemPtr shield = Worn("MilitiaShield");
    // The sword takes slot 0 and the shield slot 3, so the two can be worn together.
    EXPECT_THAT(Slots(), ElementsAre("WayfarerSword", "-", "-", "MilitiaShield", "-", "-"));

    // A two-handed axe takes the shield's place too, and each of the two comes off once.
    const ItemPtr axe = Worn("TimberAxe");
    EXPECT_THAT(Slots(), ElementsAre("TimberAxe", "-", "-", "TimberAxe", "-", "-"));
    EXPECT_THAT(takenOff, ElementsAre("WayfarerSword", "MilitiaShield"));
    EXPECT_FALSE(sword->HasTag(ItemTag::Equipped));

    // A shield empties both of the axe's slots.
    takenOff.clear();
    EquipmentEventsHandler::Instance(GetScene()).Equip(shield);
    EXPECT_THAT(Slots(), ElementsAre("-", "-", "-", "MilitiaShield", "-", "-"));
    EXPECT_THAT(takenOff, ElementsAre("TimberAxe"));
    EXPECT_TRUE(shield->HasTag(ItemTag::Equipped));

    // Equipping what is worn changes nothing.
    takenOff.clear();
    handler.Equip(shield);
    EXPECT_THAT(takenOff, IsEmpty());
}

TEST_F(BagTest, TheSlotsAreRebuiltFromTheTagsAtEachOpening) {
    const ItemPtr first = Give("WayfarerSword");
    const ItemPtr second = Give("MoonbrookBlade");
    // Setting the tags by hand bypasses the handler, which would have taken the first sword off,
    // so two items claim the same slot. Opening settles it: one keeps the slot and the other loses
    // its tag, so tags and slots agree again.
    first->AddTag(ItemTag::Equipped);
    second->AddTag(ItemTag::Equipped);
    Open();
    EXPECT_THAT(Slots(), ElementsAre("MoonbrookBlade", "-", "-", "-", "-", "-"));
    EXPECT_FALSE(first->HasTag(ItemTag::Equipped));
}

TEST_F(BagTest, WhatIsPutOnAndTakenOffWhileTheBagIsClosedShowsWhenItOpens) {
    Start();
    // All three changes happen before the window is first opened. The sword that was put on and
    // taken off again must leave nothing behind in the slot.
    const ItemPtr sword = Worn("WayfarerSword");
    EquipmentEventsHandler::Instance(GetScene()).UnEquip(sword);
    Worn("MoonbrookBlade");
    Frame();
    Open();
    EXPECT_THAT(Slots(), ElementsAre("MoonbrookBlade", "-", "-", "-", "-", "-"));
}

TEST_F(BagTest, ASalePaysTheUnitsAndTheLevelsOnce) {
    Start();
    // Each unit pays 10, and each level of the stack 50, once.
    for (ItemUpgradeConfig& rule : configuration.itemUpgradeConfigs) rule.price = 50;
    struct Case {
        const char* id;
        int count;
        int level;
        BatchSellOptions option;
        int sold;
        std::int64_t paid;
    };
    // The last two columns are units sold and gold paid. Ten sells no more than there is, so 7
    // potions pay 7 * 10 = 70. Ten out of 12 at level 1 pay 10 * 10 + 50 = 150, not 50 more for
    // each unit, and the sword at level 3 pays 10 + 3 * 50 = 160.
    const Case cases[] = {
        {"HealthPotion", 7, 0, BatchSellOptions::Ten, 7, 70},
        {"HealthPotion", 25, 0, BatchSellOptions::All, 25, 250},
        {"HealthPotion", 25, 1, BatchSellOptions::One, 1, 60},
        {"HealthPotion", 12, 1, BatchSellOptions::Ten, 10, 150},
        {"WayfarerSword", 1, 3, BatchSellOptions::One, 1, 10 + 150},
    };
    for (const Case& sale : cases) {
        const ItemPtr item = Give(sale.id, sale.count);
        item->level = sale.level;
        item->sellPrice.amount = 10;
        const std::int64_t before = state.balanceGold;
        EquipmentEventsHandler::Instance(GetScene()).Sell(item, sale.option);
        EXPECT_EQ(state.balanceGold - before, sale.paid) << sale.id << " " << sale.count;
        EXPECT_EQ(Bag().GetItemsCount(sale.id), sale.count - sale.sold) << sale.id;
        // Clears the leftovers, such as the 24 potions that remain after selling one of 25. The
        // next case counts potions by id, so any from before would spoil its result.
        Rules().RemoveItems(sale.id, sale.count, false);
    }
}

TEST_F(BagTest, TheBagFollowsWhatTheForgeDoesToWornItems) {
    Open();
    const ItemPtr sword = Worn("WayfarerSword");
    // Selecting the sword puts it in the info panel, so the panel and the slot can both be checked
    // against the same item.
    bag->inventoryItemSelection->SelectItem(*Grid().TryGetInventoryItem(*sword));
    const auto slotLevel = [this] {
        const auto& slots = bag->Owner().GetInChildren<CharacterEquipments>()->slots;
        return slots.front()->itemView->cell->figure->Text();
    };

    // No frame runs between the upgrade and the checks, so both figures have to change within the
    // call.
    Rules().UpgradeItem(*sword, 4);
    EXPECT_EQ(bag->itemInfo->inventoryItem->cell->figure->Text(), "5");
    EXPECT_EQ(slotLevel(), "5");

    // Three swords go in, the worn one among them, and one is left. It has to take over the tag,
    // the slot and the place in the info panel, or the window would go on showing an item that was
    // used up. The count is asserted because front on an empty list is undefined.
    const ItemPtr fused = Rules().FuseItems({sword, Give("WayfarerSword"), Give("WayfarerSword")});
    ASSERT_EQ(Bag().FindById("WayfarerSword").size(), 1u);
    const ItemPtr worn = Bag().FindById("WayfarerSword").front();
    EXPECT_TRUE(worn->HasTag(ItemTag::Equipped));
    EXPECT_EQ(bag->Owner().GetInChildren<CharacterEquipments>()->slots.front()->Item(), worn);
    EXPECT_EQ(slotLevel(), "1");
    EXPECT_EQ(bag->itemInfo->Item(), worn);
}

TEST_F(BagTest, NothingToSellLeavesNoSaleOnTheScreen) {
    const ItemPtr potions = Give("HealthPotion", 12);
    Open();
    EXPECT_TRUE(Actions().batchSellOptionsContainer->Active());
    // The twelve potions are the whole bag, and the visible sale options show that they are
    // selected without a click. Selling all of them leaves nothing to select, so the sale controls
    // go and the note for an empty bag appears.
    Actions().SetAllBatchSellOption(true);
    Actions().SellItem();
    EXPECT_FALSE(Actions().sellButton->Owner().Active());
    EXPECT_FALSE(Actions().batchSellOptionsContainer->Active());
    EXPECT_TRUE(bag->emptyInfo->Active());
}

TEST_F(BagTest, ACostumeMakesWayForAnotherOfItsKindAndCanBeTakenOff) {
    Open();
    const ItemPtr first = Worn("FestivalHat");
    // The second hat is a separate item of the same kind, so putting it on has to take the first
    // one off.
    const ItemPtr second = Worn("FestivalHat");
    EXPECT_FALSE(first->HasTag(ItemTag::Equipped));
    bag->inventoryItemSelection->SelectItem(*Grid().TryGetInventoryItem(*second));
    // The button has to be visible before it is clicked, since a player could not press a hidden
    // one.
    ASSERT_TRUE(Actions().unequipButton->Owner().Active());
    Actions().unequipButton->Click();
    EXPECT_FALSE(second->HasTag(ItemTag::Equipped));
    EXPECT_TRUE(Actions().equipButton->Owner().Active());
}

TEST_F(BagTest, SellingWhatIsWornTakesItOffFirst) {
    Open();
    const ItemPtr sword = Worn("WayfarerSword");
    // The sword has to lose its tag and its slot along with its place in the bag; otherwise the
    // slot would show an item the player no longer owns.
    EquipmentEventsHandler::Instance(GetScene()).Sell(sword, BatchSellOptions::All);
    EXPECT_FALSE(sword->HasTag(ItemTag::Equipped));
    EXPECT_THAT(Slots(), ElementsAre("-", "-", "-", "-", "-", "-"));
}

TEST_F(BagTest, TheSelectionMovesOnWhenItsStackIsSoldAndTheActionsFollowIt) {
    Give("WayfarerSword");
    const ItemPtr potions = Give("HealthPotion", 12);
    Open();
    InventoryItemSelection& selection = *bag->inventoryItemSelection;
    selection.SelectItem(*Grid().TryGetInventoryItem(*potions));
    EXPECT_TRUE(Actions().batchSellOptionsContainer->Active());
    // The price on view follows the chosen option: ten units show ten times the unit price, before
    // anything is sold.
    Actions().SetTenBatchSellOption(true);
    EXPECT_EQ(Actions().priceView->Text(), std::to_string(potions->sellPrice.amount * 10));

    // 12 - 10 = 2 potions stay, and the selection stays with them. Selling the rest ends the
    // stack, so the selection passes to the sword and the equip button appears for it.
    Actions().SellItem();
    EXPECT_EQ(bag->itemInfo->inventoryItem->count->Text(), "2");
    Actions().SetAllBatchSellOption(true);
    Actions().SellItem();
    ASSERT_TRUE(selection.selected);
    EXPECT_EQ(selection.selected->Item()->id, "WayfarerSword");
    EXPECT_EQ(bag->itemInfo->Item()->id, "WayfarerSword");
    EXPECT_TRUE(Actions().equipButton->Owner().Active());
}

TEST_F(BagTest, TheFilterDropsAKindAsOftenAsItWasAdded) {
    Give("WayfarerSword");
    Open();
    auto& filter = *bag->filter;
    // Weapons are switched on without having been switched off first. A single off must still hide
    // the sword's cell, however often the kind was added before, and the next on must bring it
    // back. The sword is the one item given, so the first entry of the grid is its cell.
    filter.OnFilterWeaponValueChanged(true);
    filter.OnFilterWeaponValueChanged(false);
    EXPECT_FALSE(Grid().InventoryItems.begin()->second->Owner().Active());
    filter.OnFilterWeaponValueChanged(true);
    EXPECT_TRUE(Grid().InventoryItems.begin()->second->Owner().Active());
}

TEST_F(BagTest, PurchasesBecomeItemsAndOneRowOfRewardsForEachKind) {
    Start();
    RecordedRewards rewards;
    // From here on the bag hands its rewards to the recorder, so this has to come before the first
    // purchase is raised.
    bag->rewardsController = rewards;
    GameStoreItem potions{.id = "potions",
                          .grantItems = {{.type = GrantItemType::Item, .itemId = "HealthPotion", .value = 2}}};
    GameStoreItem swords{.id = "swords",
                         .grantItems = {{.type = GrantItemType::Item, .itemId = "WayfarerSword", .value = 3},
                                        {.type = GrantItemType::GemAmount, .value = 50}}};
    auto& purchases = ShopEventsListener::Instance(GetScene());
    // A value of 3 makes three separate swords in the bag but a single row of 3 in the rewards.
    // The 50 gems of the same pack add no row.
    purchases.onItemPurchased.Raise(swords, true);
    EXPECT_EQ(Bag().FindById("WayfarerSword").size(), 3u);
    // Two packs of 2 potions bought together are summed into one row of 4 and shown in one call,
    // not in one call for each pack.
    purchases.onItemsPurchased.Raise({potions, potions}, true);
    EXPECT_EQ(Bag().GetItemsCount("HealthPotion"), 4);
    // Raised with false, a purchase shows no rewards, so the number of recorded calls stays at 2.
    purchases.onItemPurchased.Raise(swords, false);
    ASSERT_EQ(rewards.shown.size(), 2u);
    EXPECT_THAT(rewards.shown[0], ElementsAre(Pair("WayfarerSword", 3)));
    EXPECT_THAT(rewards.shown[1], ElementsAre(Pair("HealthPotion", 4)));
}

TEST_F(BagTest, LegendaryEquipmentGetsItsStarsBackAtLoad) {
    const ItemPtr legendary = Give("WayfarerSword");
    // The quality is set before Start, because the stars are given back during the load. The
    // potion below has the same quality but is not equipment, so it has to stay without the tag.
    legendary->quality = Quality::Legendary;
    const ItemPtr potion = Give("HealthPotion");
    potion->quality = Quality::Legendary;
    Start();
    EXPECT_TRUE(legendary->HasTag(ItemTag::StarHolder));
    EXPECT_FALSE(potion->HasTag(ItemTag::StarHolder));
}

}  // namespace
}  // namespace quellmor

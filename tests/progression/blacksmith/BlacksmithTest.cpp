/*
 * Exercises the forge end to end: raising an item's level for currency, fusing three equal items
 * into a better one, and the automation that does both as time runs. The fixture wires the bag and
 * forge screens to one set of rules and records errors, gold shortages and chat lines, which the
 * tests compare with the bag and the balances. Items enter through Own, are selected by tap or
 * drag on their grid cells, and are then read back from slots and bag. Animations need time to
 * run, so many checks come only after Run or Frame.
 */
#include "battle/BattleFixture.h"
#include "core/events/EventHubs.h"
#include "platform/ui/WidgetSurvey.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/text/RichText.h"
#include "presentation/kit/Controls.h"
#include "presentation/tabs/TabMenu.h"
#include "progression/blacksmith/BlacksmithController.h"
#include "progression/blacksmith/BlacksmithScreen.h"
#include "progression/dragdrop/DragAndDrop.h"
#include "progression/inventory/InventoryController.h"
#include "progression/inventory/InventoryScreen.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Stands in for the chat and keeps the messages in arrival order, so a test can check both their
// content and that nothing else was sent.
class FakeFeed final : public Component, public SystemMessageFeed {
public:
    std::vector<SystemMessage> lines;
    void AddSystemMessage(const SystemMessage& message) override { lines.push_back(message); }
};

/// The forge on the game's own content and prices, over a warrior in the field, with an empty bag.
class BlacksmithTest : public BattleFixture {
protected:
    BlacksmithTest() {
        SpawnHero();
        // The automation starts at stage 5, so 10 keeps it available; a test of the limit lowers
        // the stage itself.
        state.stage = 10;
        // Built whole before it wakes, as the scene is.
        Object& screens = Root().AddChild("screens");
        screens.SetActive(false);
        bag = AddInventoryScreens(screens, Rules(), *heroSide);
        forge = AddBlacksmithScreens(screens, Rules(), *heroSide, *bag);
        screens.SetActive(true);
        feed = Root().AddChild().Add<FakeFeed>();
        // The forge reports through this reference, so it must be set before a test lets the
        // automation run.
        forge->chatController = *feed;
        Rules().onError.Add(Root(), [this](const std::string& error) { errors.push_back(error); });
        Rules().onGoldInsufficientBalance.Add(Root(), [this] { ++shortages; });
        Frame();
    }

    /// Puts an item of that kind into the bag and returns the bag's own.
    ItemPtr Own(Quality quality, int level, int starLevel = 0, std::string_view id = "WayfarerSword") {
        ItemPtr item = NewItem(id);
        item->quality = quality;
        item->level = level;
        item->starLevel = starLevel;
        // A fused legendary carries this tag too, so one made here by hand matches what the forge
        // would produce.
        if (quality == Quality::Legendary) item->AddTag(ItemTag::StarHolder);
        Rules().AwardItem(*item, false);
        return Bag().FindByUuid(item->uuid);
    }

    std::string Text(std::string_view key) const { return localization.GetLocalized(key); }

    // Tab 0 holds upgrading and tab 1 fusing. The tab is changed by clicking its button, and the
    // half second lets the window settle before cells and slots are used.
    void OpenOn(std::size_t tab) {
        forge->Open();
        Frame();
        forge->Owner().GetInChildren<TabMenu>()->tabOptions.at(tab)->button->Click();
        Run(0.5);
    }

    // The item must already have a cell in the forge's grid, as the lookup result is dereferenced
    // directly.
    InventoryItem& Cell(const ItemPtr& item) const {
        return *forge->blacksmithInventoryItemsCollection->TryGetInventoryItem(*item);
    }

    UpgradeItemController& Upgrade() const { return *forge->upgradeItemController; }

    void Select(const ItemPtr& item) {
        Cell(item).Click();
        Frame();
    }

    // Gives one entry per slot in slot order, with null for an empty one, so position counts in
    // the comparisons.
    std::vector<ItemPtr> Slotted() const {
        std::vector<ItemPtr> items;
        for (const Handle<FuseItemSlot>& slot : forge->slots) items.push_back(slot->Item());
        return items;
    }

    // Finds the point by surveying the widgets now on screen, so the object has to be visible at
    // the moment of the call. Throwing stops the test at once instead of letting it press some
    // meaningless point.
    Vec2 Centre(const Object& object) const {
        for (const SeenWidget& seen : SurveyWidgets(GetScene())) {
            if (seen.widget.Get() == object.Get<Widget>()) return seen.rect.Centre();
        }
        throw std::out_of_range("Not shown");
    }

    /// Carries a grid's cell by the pointer to a point.
    void Drag(const ItemPtr& item, Vec2 to) {
        const Vec2 from = Centre(Cell(item).Owner());
        InputRouter input = InputRouter::Of(GetScene());
        input.PointerDown(from);
        Frame();
        // The pointer travels in eight equal parts with a frame after each, so the drag is seen as
        // a movement and not a jump. The last factor is 8/8, which puts the pointer exactly on the
        // target before release.
        for (int step = 1; step <= 8; ++step) {
            input.PointerMove(from + (to - from) * (static_cast<float>(step) / 8));
            Frame();
        }
        input.PointerUp(to);
        Frame();
    }

    void DragToSlot(const ItemPtr& item, std::size_t slot) { Drag(item, Centre(forge->slots.at(slot)->Owner())); }

    Handle<InventoryController> bag;
    Handle<BlacksmithController> forge;
    Handle<FakeFeed> feed;
    // Holds the texts already localized, so tests compare them with Text(key) and not with the
    // key.
    std::vector<std::string> errors;
    int shortages = 0;
};

// Each level costs 100 here. One upgrade takes 350 to 250 gold; going for the top then buys two
// levels for 200, leaving level 6 and 50 gold.
TEST_F(BlacksmithTest, OneLevelCostsTheRulesPriceInItsCurrencyAndTheTopIsPaidInGoldForWhatGoldAffords) {
    const ItemPtr sword = Own(Quality::Uncommon, 3);
    state.balanceGold = 350;
    OpenOn(0);
    Select(sword);
    EXPECT_EQ(Upgrade().upgradePrice->Text(), "100");

    Upgrade().Upgrade();
    EXPECT_EQ(sword->level, 4);
    EXPECT_EQ(state.balanceGold, 250);
    EXPECT_TRUE(Rules().SavePending());

    // Six levels are missing and two are paid for.
    Upgrade().UpgradeMax();
    EXPECT_EQ(sword->level, 6);
    EXPECT_EQ(state.balanceGold, 50);

    // With 50 gold not even one level can be paid for, so both ways of upgrading raise the
    // shortage event once and leave the level alone.
    Upgrade().UpgradeMax();
    EXPECT_EQ(shortages, 1);
    EXPECT_EQ(sword->level, 6);
    Upgrade().Upgrade();
    EXPECT_EQ(shortages, 2);
    EXPECT_EQ(sword->level, 6);
}

// Level 5 is the top for a common sword. There only the second of the three button objects stays
// active, while the ring, which can still rise, shows only the first.
TEST_F(BlacksmithTest, AtTheTopTheButtonsGiveWayToTheMarkAndEveryStatSaysMaxOnOneLine) {
    const ItemPtr sword = Own(Quality::Common, 5);
    const ItemPtr ring = Own(Quality::Common, 1, 0, "CopperRing");
    state.balanceGold = 1000;
    state.balanceArenaCoins = 100;
    OpenOn(0);
    Select(sword);
    EXPECT_FALSE(Upgrade().buttons[0]->Active());
    EXPECT_TRUE(Upgrade().buttons[1]->Active());
    EXPECT_FALSE(Upgrade().buttons[2]->Active());
    const std::string gains = Upgrade().nextLevelProperties->Text();
    std::string maxMarks;
    // Builds one mark per stat with spaces between, so three stats give "max max max", whatever
    // number of stats the sword has.
    for (std::size_t i = 0; i < Rules().GetItemStats(*sword).size(); ++i) maxMarks += i > 0 ? " max" : "max";
    EXPECT_EQ(RichText::Strip(gains), maxMarks);
    // Below the top the gains are split by line breaks, so their absence here shows that the other
    // layout was used.
    EXPECT_EQ(gains.find("<br>"), std::string::npos);
    EXPECT_NE(gains.find(">max</color>"), std::string::npos);
    // Asking for a level beyond the top reports an error and takes no gold.
    Upgrade().Upgrade();
    EXPECT_THAT(errors, ElementsAre(Text("Blacksmith.Errors.MaxLevel")));
    EXPECT_EQ(state.balanceGold, 1000);

    // A ring has no top: one level is paid in arena coins, the way to the top in gold.
    Select(ring);
    EXPECT_TRUE(Upgrade().buttons[0]->Active());
    EXPECT_FALSE(Upgrade().buttons[1]->Active());
    EXPECT_FALSE(Upgrade().buttons[2]->Active());
    EXPECT_TRUE(Upgrade().arenaCoinsBalanceView->Active());
    Upgrade().Upgrade();
    EXPECT_EQ(ring->level, 2);
    // One level of the ring cost 20 of the 100 arena coins.
    EXPECT_EQ(state.balanceArenaCoins, 80);
}

// The text of the gains turns transparent as soon as the level is bought and is opaque again once
// the flight has ended. itemUpgraded is raised once for the upgrade, with the very item that was
// raised.
TEST_F(BlacksmithTest, TheGainsOfTheNextLevelFollowTheRuleAndFlyIntoTheStats) {
    const ItemPtr sword = Own(Quality::Common, 1);
    state.balanceGold = 1000;
    OpenOn(0);
    Select(sword);
    const std::string before = Upgrade().nextLevelProperties->Text();
    EXPECT_NE(before.find("<br>"), std::string::npos);
    EXPECT_EQ(before.find("max"), std::string::npos);

    int arrivals = 0;
    Upgrade().itemUpgraded.Add(Root(), [&](const ItemPtr& item) {
        EXPECT_EQ(item, sword);
        ++arrivals;
    });
    Upgrade().Upgrade();
    EXPECT_FLOAT_EQ(Upgrade().nextLevelProperties->color.a, 0);
    Run(1.5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(Upgrade().nextLevelProperties->color.a, 1);
}

// One row of the refusal table. Each item is given as quality, level, star level and id, and the
// error is a localization key.
struct FuseCase {
    const char* name;
    std::vector<std::tuple<Quality, int, int, const char*>> items;
    std::string error;
};

TEST_F(BlacksmithTest, AFuseIsRefusedWithTheFirstRuleThatFails) {
    using enum Quality;
    // The rows also fix the order of the rules. Rare 15 and Epic 20 are each at their own top, yet
    // that mix is refused for its level; only when the levels agree, as with three items at 10, is
    // quality the reason given.
    const std::vector<FuseCase> cases{
        {"an empty slot",
         {{Rare, 15, 0, "WayfarerSword"}, {Rare, 15, 0, "WayfarerSword"}},
         "Blacksmith.Errors.InsufficientItems"},
        {"below the top",
         {{Rare, 14, 0, "WayfarerSword"}, {Rare, 14, 0, "WayfarerSword"}, {Rare, 14, 0, "WayfarerSword"}},
         "Blacksmith.Errors.NotMaxLevel"},
        {"two qualities",
         {{Rare, 15, 0, "WayfarerSword"}, {Epic, 20, 0, "WayfarerSword"}, {Rare, 15, 0, "WayfarerSword"}},
         "Blacksmith.Errors.NotMaxLevel"},
        {"two qualities at one level",
         {{Uncommon, 10, 0, "WayfarerSword"}, {Common, 10, 0, "WayfarerSword"}, {Uncommon, 10, 0, "WayfarerSword"}},
         "Blacksmith.Errors.InvalidQuality"},
        {"five stars",
         {{Legendary, 100, 5, "WayfarerSword"},
          {Legendary, 100, 5, "WayfarerSword"},
          {Legendary, 100, 5, "WayfarerSword"}},
         "Errors.MaxFuseGrade"},
        {"jewellery",
         {{Common, 1, 0, "CopperRing"}, {Common, 1, 0, "CopperRing"}, {Common, 1, 0, "CopperRing"}},
         "Errors.JewelryCanNotFuse"},
    };
    for (const FuseCase& each : cases) {
        SCOPED_TRACE(each.name);
        // The cases share one fixture, so the bag, the grid and the recorded errors are emptied
        // first; otherwise the counts below would include items and messages of the previous case.
        Bag().items.clear();
        forge->blacksmithInventoryItemsCollection->Refresh();
        errors.clear();
        std::vector<ItemPtr> items;
        for (const auto& [quality, level, stars, id] : each.items) items.push_back(Own(quality, level, stars, id));
        OpenOn(1);
        // Slots are filled directly because a cell that differs from the slotted items can be
        // neither tapped nor dragged in, and the mixed cases could not be set up that way.
        for (std::size_t i = 0; i < items.size(); ++i) forge->slots[i]->SetItem(Cell(items[i]));
        forge->Fuse();
        Frame();
        EXPECT_THAT(errors, ElementsAre(Text(each.error)));
        // A refusal must not consume anything, so the bag still holds as many items as were put
        // in.
        EXPECT_EQ(Bag().items.size(), items.size());
        EXPECT_FALSE(forge->Fusing());
        // Only the first case comes here: two items for three slots leave the last one empty, and
        // its error frame has to light up.
        if (items.size() < forge->slots.size()) {
            EXPECT_TRUE(forge->slots.back()->errorFrame->Enabled());
        }
        forge->Close();
        Run(0.5);
    }
}

TEST_F(BlacksmithTest, ThreeEpicsAtTheTopBecomeALegendaryWithAnEmptyRowOfStars) {
    const ItemPtr first = Own(Quality::Epic, 20);
    const ItemPtr second = Own(Quality::Epic, 20);
    const ItemPtr third = Own(Quality::Epic, 20);
    OpenOn(1);
    // Taps fill the slots from the first onwards, in the order of tapping.
    for (const ItemPtr& item : {first, second, third}) Cell(item).Click();
    EXPECT_THAT(Slotted(), ElementsAre(first, second, third));

    forge->Fuse();
    Run(0.5);
    forge->Close();
    EXPECT_TRUE(forge->IsOpen()) << "the hammer is not to be left in mid-air";
    // The bag has already swapped three items for one while the animation is still running, so the
    // data is ahead of what the window shows.
    ASSERT_EQ(Bag().items.size(), 1u);
    // The new item waits out of sight in the grid until the hammer has made it.
    const InventoryItem* cell =
        forge->blacksmithInventoryItemsCollection->TryGetInventoryItem(*Bag().items.front());
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->Owner().Active());
    Run(2.5);
    EXPECT_TRUE(cell->Owner().Active());
    const Item& fused = *Bag().items.front();
    EXPECT_EQ(fused.quality, Quality::Legendary);
    EXPECT_EQ(fused.starLevel, 0);
    EXPECT_EQ(fused.level, 1);
    EXPECT_TRUE(fused.HasTag(ItemTag::StarHolder));
    FusedEquipmentController& result = *forge->fusedEquipmentController;
    EXPECT_TRUE(result.Owner().ActiveInScene());
    EXPECT_TRUE(result.starsContainer->Active());
    EXPECT_EQ(result.stars->LitCount(), 0);
    EXPECT_THAT(Slotted(), ElementsAre(nullptr, nullptr, nullptr));
    EXPECT_TRUE(forge->raycaster->Active());

    // The window's own close button closes the result first.
    forge->Close();
    // The single call is enough for both: within this half second the result disappears and the
    // window closes after it.
    Run(0.5);
    EXPECT_FALSE(result.Owner().Active());
    EXPECT_FALSE(forge->raycaster->Active());
    EXPECT_FALSE(forge->Fusing());
    EXPECT_FALSE(forge->IsOpen());
}

TEST_F(BlacksmithTest, FourStarsBecomeFiveAndTheResultLightsTheFifthOnlyOnceItHasOpened) {
    // The level is the top for four stars, as the fuse is accepted; any lower one would be refused
    // before the stars mattered.
    for (int i = 0; i < 3; ++i) Own(Quality::Legendary, 60, 4);
    OpenOn(1);
    for (const ItemPtr& item : Items(Bag().items)) Cell(item).Click();
    forge->Fuse();
    FusedEquipmentController& result = *forge->fusedEquipmentController;
    while (!result.Owner().ActiveInScene()) Frame();
    // The result opens with the stars the ingredients had, and the gained one lights up during the
    // half second that follows.
    EXPECT_EQ(result.stars->LitCount(), 4);
    Run(0.5);
    EXPECT_EQ(result.stars->LitCount(), 5);
    EXPECT_EQ(Bag().items.front()->starLevel, 5);
}

TEST_F(BlacksmithTest, AnItemFillsOneSlotWhetherItIsTappedOrCarried) {
    const ItemPtr first = Own(Quality::Rare, 15);
    const ItemPtr second = Own(Quality::Rare, 15);
    OpenOn(1);
    DragToSlot(first, 0);
    DragToSlot(first, 1);
    // One tap empties all the slots, which shows that the second drop did not give the item a
    // second place.
    Cell(first).Click();
    EXPECT_THAT(Slotted(), ElementsAre(nullptr, nullptr, nullptr)) << "the second tap takes it out again";

    DragToSlot(first, 0);
    DragToSlot(first, 2);
    // The first tap takes the item out of the slot it was carried to, and the second puts it in
    // the first free slot. The other item then lands in slot 1.
    Cell(first).Click();
    Cell(first).Click();
    Cell(second).Click();
    EXPECT_THAT(Slotted(), ElementsAre(first, second, nullptr));
    EXPECT_TRUE(Cell(first).cell->selectedRing->Active());

    forge->Fuse();
    Run(3);
    EXPECT_EQ(Bag().items.size(), 2u) << "nothing fuses with itself";
    EXPECT_THAT(errors, ElementsAre(Text("Blacksmith.Errors.InsufficientItems")));

    // Nor when a slot is made to take an item that another holds.
    forge->slots[2]->accepts = nullptr;
    // With the slot's own check removed, the slots hold first, second and first again. The fuse
    // itself must still notice that only two different items are there and refuse.
    forge->slots[2]->SetItem(Cell(first));
    forge->Fuse();
    Run(3);
    EXPECT_EQ(Bag().items.size(), 2u);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(BlacksmithTest, ACellCarriedOntoTheAnvilDimsTheUnequalAndOneDroppedElsewhereVanishes) {
    const ItemPtr rare = Own(Quality::Rare, 15);
    const ItemPtr common = Own(Quality::Common, 5);
    OpenOn(1);
    // The offset of 400 carries the drop well away from the slots, so the carried copy has no
    // target and must not stay behind under the drag controller.
    Drag(rare, Centre(*forge->mainFuseOrb->Parent()) + Vec2{0, 400});
    EXPECT_THAT(Slotted(), ElementsAre(nullptr, nullptr, nullptr));
    EXPECT_EQ(forge->Owner().GetInChildren<DragAndDropController>()->Owner().ChildCount(), 0u);

    DragToSlot(rare, 1);
    EXPECT_THAT(Slotted(), ElementsAre(nullptr, rare, nullptr));
    // The slotted rare item sets what counts as equal, so the common one is dimmed until that slot
    // is emptied again.
    EXPECT_TRUE(Cell(common).disable->Enabled());
    DragToSlot(common, 0);
    EXPECT_THAT(Slotted(), ElementsAre(nullptr, rare, nullptr)) << "a dimmed cell cannot be picked up";
    Cell(common).Click();
    EXPECT_THAT(Slotted(), ElementsAre(nullptr, rare, nullptr)) << "nor tapped";

    forge->slots[1]->ResetItem();
    EXPECT_FALSE(Cell(common).disable->Enabled());
}

// Seven levels from 3 to 10 cost 700. With 650 the upgrade button for the top would buy six, but
// the automation waits, spends nothing and sends no message.
TEST_F(BlacksmithTest, AutoUpgradePaysForEveryMissingLevelOrNothing) {
    const ItemPtr sword = Own(Quality::Uncommon, 3);
    state.blacksmithState.autoUpgrade = true;
    state.balanceGold = 650;
    Run(0.1);
    EXPECT_EQ(sword->level, 3);
    EXPECT_EQ(state.balanceGold, 650);
    EXPECT_THAT(feed->lines, IsEmpty());

    state.balanceGold = 700;
    Run(0.1);
    EXPECT_EQ(sword->level, 10);
    EXPECT_EQ(state.balanceGold, 0);
    // The whole climb gives a single message that carries the final level, not one for each level.
    EXPECT_THAT(feed->lines, ElementsAre(FieldsAre(SystemMessageType::ItemUpgradeMessage, Quality::Uncommon,
                                                   sword->localizedNameKey, "", 10)));
}

// The first blade has no equal by id and the fourth sword differs in stars, so neither can take
// part. Of the four equal swords the first three are consumed, and the last stays because two
// partners are enough.
TEST_F(BlacksmithTest, AutoFuseTakesTheChosenAndTheFirstTwoEqualsAndNamesThemAsTheyWere) {
    const ItemPtr other = Own(Quality::Rare, 15, 0, "MoonbrookBlade");
    std::vector<ItemPtr> swords;
    for (int i = 0; i < 4; ++i) swords.push_back(Own(Quality::Rare, 15));
    swords.back()->starLevel = 1;
    swords.push_back(Own(Quality::Rare, 15));
    state.blacksmithState.autoFuse = true;
    Run(0.2);
    EXPECT_TRUE(Bag().FindByUuid(other->uuid));
    EXPECT_FALSE(Bag().FindByUuid(swords[0]->uuid) || Bag().FindByUuid(swords[1]->uuid) ||
                 Bag().FindByUuid(swords[2]->uuid));
    EXPECT_TRUE(Bag().FindByUuid(swords[3]->uuid)) << "another star level is another item";
    EXPECT_TRUE(Bag().FindByUuid(swords[4]->uuid));
    EXPECT_EQ(
        std::ranges::count_if(Bag().items, [](const ItemPtr& item) { return item->quality == Quality::Epic; }), 1);
    // The message carries Rare, the quality of the consumed swords, although the item that came
    // out is Epic.
    EXPECT_THAT(feed->lines, ElementsAre(FieldsAre(SystemMessageType::ItemFusedMessage, Quality::Rare,
                                                   swords[0]->localizedNameKey, "", 0)));
}

TEST_F(BlacksmithTest, WithBothOptionsAnItemRaisedToItsTopIsFusedInTheSameStep) {
    Own(Quality::Common, 5);
    Own(Quality::Common, 5);
    const ItemPtr raised = Own(Quality::Common, 1);
    // Sorted by the grid, the raised one would come first; the bag's own order is what the automation walks.
    Bag().items = {raised, Bag().items[0], Bag().items[1]};
    state.blacksmithState = {.autoFuse = true, .autoUpgrade = true};
    // Exactly enough for the four levels from 1 to 5, after which the raised sword equals the two
    // already at the top.
    state.balanceGold = 100;
    // A single fixed step must do both; if fusing waited for the next step, three items would
    // still be in the bag.
    Run(Time::FixedSeconds);
    ASSERT_EQ(Bag().items.size(), 1u);
    EXPECT_EQ(Bag().items.front()->quality, Quality::Uncommon);
    EXPECT_EQ(feed->lines.size(), 2u);
}

// The saved option stays on throughout, so only the stage decides: nothing happens at 4, and at 5
// the sword goes to its top.
TEST_F(BlacksmithTest, BelowItsStageTheAutomationDoesNothingWhateverWasSaved) {
    const ItemPtr sword = Own(Quality::Common, 1);
    state.stage = 4;
    state.balanceGold = 1000;
    state.blacksmithState.autoUpgrade = true;
    Run(0.2);
    EXPECT_EQ(sword->level, 1);
    state.stage = 5;
    Run(0.1);
    EXPECT_EQ(sword->level, 5);
}

TEST_F(BlacksmithTest, TheWindowFollowsWhatTheAutomationChangesAndTakes) {
    std::vector<ItemPtr> swords;
    for (int i = 0; i < 3; ++i) swords.push_back(Own(Quality::Common, 5));
    const ItemPtr low = Own(Quality::Common, 2);
    OpenOn(1);
    Cell(low).Click();
    // The level 5 sword is not accepted beside the level 2 one, so this tap changes nothing.
    Cell(swords[0]).Click();
    EXPECT_THAT(Slotted(), ElementsAre(low, nullptr, nullptr));

    // Enough for the three levels from 2 to 5, so the slotted item is raised while the window is
    // open. The option is turned off again afterwards, leaving fusing to be tried on its own
    // below.
    state.balanceGold = 75;
    state.blacksmithState.autoUpgrade = true;
    Run(0.2);
    state.blacksmithState.autoUpgrade = false;
    EXPECT_EQ(low->level, 5);
    EXPECT_EQ(forge->slots[0]->inventoryItem->cell->figure->Text(), "5");
    EXPECT_FALSE(Cell(swords[0]).disable->Enabled()) << "the raised item's equals are its equals again";

    Cell(swords[0]).Click();
    EXPECT_THAT(Slotted(), ElementsAre(low, swords[0], nullptr));
    state.blacksmithState.autoFuse = true;
    Run(0.2);
    // Four equal items become two: three are consumed and one is made. Which slots stay filled is
    // left open; what counts is that each item still slotted is also in the bag.
    EXPECT_EQ(Bag().items.size(), 2u);
    for (const ItemPtr& slotted : Slotted()) {
        if (slotted) {
            EXPECT_TRUE(Bag().FindByUuid(slotted->uuid)) << "a slot never holds what the bag lost";
        }
    }
}

TEST_F(BlacksmithTest, TheOptionsShowFromTheirStageAndRestoringThemWritesNothing) {
    state.stage = 2;
    state.blacksmithState.autoFuse = true;
    Object& holder = Root().AddChild();
    // The second controller stays inactive until its fields are filled, so it wakes with the
    // option, the toggle and the stage already set.
    holder.SetActive(false);
    auto& late = holder.Add<BlacksmithController>(Rules());
    late.autoSettingsEnabledStage = 5;
    Handle<Object> option = holder.Spawn(ui::Switch("option"));
    late.settingsOptions = {option};
    late.autoFuse = option->Require<Toggle>();
    holder.SetActive(true);
    EXPECT_FALSE(option->Active());

    state.stage = 5;
    // Running past the save interval leaves no earlier save waiting, so the check for a pending
    // save below speaks only about restoring the toggle.
    Run(Rules().saveStateIntervalSec + 0.1);
    StageEventsListener::Instance(GetScene()).onStageCompleted.Raise();
    EXPECT_TRUE(option->Active());
    EXPECT_TRUE(late.autoFuse->IsOn());
    EXPECT_FALSE(Rules().SavePending());
    // In contrast to restoring, a change of the toggle is stored in the state and asks for a save.
    late.autoFuse->SetOn(false);
    EXPECT_FALSE(state.blacksmithState.autoFuse);
    EXPECT_TRUE(Rules().SavePending());
}

}  // namespace
}  // namespace quellmor

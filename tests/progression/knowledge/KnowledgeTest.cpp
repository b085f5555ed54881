/*
 * Drives the soul screen, its scroll picker and its study window through the fixture, and checks
 * what they leave behind in the bag, the saved state and the hero's stats. A slot is not stored
 * apart: a worn scroll carries the Equipped tag and the tag of its slot, so the tests read slots
 * back by tag. Study experience is kept in the soul data under the scroll's uuid, while the level
 * it yields is written into the scroll. A study test therefore first puts a scroll in a slot, then
 * opens the study there and feeds it from the bag.
 */
#include "battle/spawning/TeamContexts.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/inventory/EquipmentEventsHandler.h"
#include "progression/soul/SoulFixture.h"

namespace quellmor {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A soul at its second tier, whose first two slots are open.
class KnowledgeTest : public SoulFixture {
protected:
    // The totals are written before OpenSoul, so the screen opens on a soul that already has its
    // tier. The error listener is also in place by then, which means a message raised during
    // opening would be collected too.
    KnowledgeTest() {
        configuration.classStats = {{PlayerClass::Warrior, {{StatType::Attack, 2}, {StatType::Health, 25}}}};
        state.soulData.totalExperience = 300;
        state.soulData.totalEvolutionItemsSpent = 60;
        Rules().onError.Add(Root(), [this](const std::string& error) { errors.push_back(error); });
        OpenSoul();
    }

    /// The bag's items that carry the tag.
    std::vector<std::string> Holding(ItemTag tag) {
        // The uuids come in the order in which FindAllByTag gives the items, and the ElementsAre
        // checks depend on that order as well as on the content.
        std::vector<std::string> uuids;
        for (const ItemPtr& item : Bag().FindAllByTag(tag)) uuids.push_back(item->uuid);
        return uuids;
    }

    // Expects a scroll in the slot already. The second of running time lets the window finish
    // opening before a test reads it.
    void OpenStudy(std::size_t slot) {
        Soul().OnKnowledgeItemClicked(Slot(slot));
        Run(1);
    }

    // The looked-up entry is dereferenced without a check, so the item must be listed in the study
    // at this moment. One call uses up one unit: a stack of 3 pages is left with 2.
    void Feed(const ItemPtr& item) {
        Study().inventoryItemSelection->SelectItem(*Study().inventoryItemsCollection->TryGetInventoryItem(*item));
        Study().Upgrade();
    }

    // Passing false looks the record up without creating it, so reading the experience doesn't
    // change the soul data. A scroll that was never studied has no record and counts as 0.
    int Experience(const ItemPtr& scroll) {
        const KnowledgeData* record = state.soulData.GetKnowledgeData(scroll->uuid, false);
        return record ? record->totalExperience : 0;
    }

    // Messages in the order they were raised. Nothing clears the list during a test, so later
    // checks see the earlier messages as well.
    std::vector<std::string> errors;
};

TEST_F(KnowledgeTest, AScrollChosenForASlotIsWornThereAndTheWorthOfItsLevelReachesTheHero) {
    const ItemPtr scroll = GiveScroll();
    scroll->level = 3;
    PutIn(0, scroll);
    EXPECT_TRUE(scroll->HasTag(ItemTag::Equipped));
    EXPECT_THAT(Holding(ItemTag::Slot_0), ElementsAre(scroll->uuid));
    EXPECT_EQ(Slot(0).Item(), scroll);
    EXPECT_FALSE(Picker().IsOpen());
    EXPECT_TRUE(Rules().SavePending());
    const CharacterStats stats = Rules().CreatePlayerStats();
    ASSERT_EQ(stats.effectTriggers.size(), 1);
    // The effect starts at 0.25 and gains 0.125 for each level, so level 3 gives 0.25 + 0.375 =
    // 0.625.
    EXPECT_FLOAT_EQ(stats.effectTriggers[0].properties.at(0).value, 0.25f + 3 * 0.125f);
}

TEST_F(KnowledgeTest, AFilledSlotTakesAnotherScrollInPlaceOfTheOneItHeld) {
    const ItemPtr first = GiveScroll();
    const ItemPtr second = GiveScroll();
    PutIn(0, first);
    PutIn(0, second);
    EXPECT_THAT(Holding(ItemTag::Slot_0), ElementsAre(second->uuid));
    EXPECT_THAT(Holding(ItemTag::Equipped), ElementsAre(second->uuid));
    EXPECT_EQ(Slot(0).Item(), second);
    // A single trigger shows that the replaced scroll has stopped working; had it stayed worn, the
    // hero would have two.
    EXPECT_EQ(Rules().CreatePlayerStats().effectTriggers.size(), 1);
    // The scroll that was taken off can be chosen again.
    Soul().OnKnowledgeSlotClicked(Slot(1));
    Run(1);
    // The picker opened for slot 1 offers the scroll that is free again, but leaves out the one
    // still worn in slot 0.
    EXPECT_NE(Picker().inventoryItemsCollection->TryGetInventoryItem(*first), nullptr);
    EXPECT_EQ(Picker().inventoryItemsCollection->TryGetInventoryItem(*second), nullptr);
}

TEST_F(KnowledgeTest, TheRemoveButtonTakesTheScrollOutOfItsSlotAndOffTheHero) {
    const ItemPtr scroll = GiveScroll();
    PutIn(1, scroll);
    Soul().OnKnowledgeSlotDelete(Slot(1));
    EXPECT_FALSE(scroll->HasTag(ItemTag::Equipped));
    EXPECT_FALSE(scroll->HasTag(ItemTag::Slot_1));
    EXPECT_EQ(Slot(1).Item(), nullptr);
    // The emptied slot shows its add button again, so another scroll can be chosen for it.
    EXPECT_TRUE(Slot(1).addButton->Owner().Active());
    EXPECT_TRUE(Rules().CreatePlayerStats().effectTriggers.empty());
}

TEST_F(KnowledgeTest, TheLivingHeroFeelsEachChangeOfItsScrollsAndItsSoulAtOnce) {
    auto& side = Root().AddChild("hero side").Add<PlayerContext>();
    auto& hero = Root().AddChild("hero").Add<PlayerAI>();
    hero.stats = Rules().CreatePlayerStats();
    // Links the hero to the player's side. From here on the test doesn't assign the hero's stats
    // again, so each later change must reach them through the rules.
    side.playerAI = hero;
    // Reads the effect from the living hero and not from freshly created stats. No trigger counts
    // as 0, which is the expected value once the scroll is taken off.
    const auto rage = [&hero] {
        const auto& triggers = hero.stats.effectTriggers;
        return triggers.empty() ? 0.0f : triggers.front().properties.at(0).value;
    };

    const ItemPtr scroll = GiveScroll();
    PutIn(0, scroll);
    EXPECT_FLOAT_EQ(rage(), 0.25f);
    const ItemPtr food = GiveScroll();
    // The food carries 75 of its own and is worth 25 as a scroll. The 100 points together make
    // exactly one level, hence one step of 0.125 below.
    state.soulData.GetKnowledgeData(food->uuid, true)->totalExperience = 75;
    OpenStudy(0);
    Feed(food);
    EXPECT_FLOAT_EQ(rage(), 0.25f + 0.125f);
    Study().Close();
    Soul().OnKnowledgeSlotDelete(Slot(0));
    EXPECT_FLOAT_EQ(rage(), 0);

    // A spark that fills the level of the soul.
    const float attack = hero.stats.attack;
    state.soulData.totalExperience = 450;
    Stack("SoulSpark", 1);
    // The total above was written straight into the state, so the soul is opened again before
    // Enhance works on it.
    OpenSoul();
    Soul().Enhance();
    Run(2);
    // The gain equals the 2 that the fixture configures for the warrior's Attack.
    EXPECT_FLOAT_EQ(hero.stats.attack, attack + 2);
}

TEST_F(KnowledgeTest, TheStudyOpensWithNothingChosenAndAsksForAChoice) {
    const ItemPtr scroll = GiveScroll();
    PutIn(0, scroll);
    const ItemPtr page = Give("Page", 1);
    const ItemPtr spare = GiveScroll();
    OpenStudy(0);
    // An item is never chosen on the player's behalf, because feeding destroys what is chosen.
    EXPECT_EQ(Study().inventoryItemSelection->selected.Get(), nullptr);
    EXPECT_FALSE(Study().expIncrementPerUpgradeText->Owner().Active());
    Study().Upgrade();
    EXPECT_THAT(errors, ElementsAre("Choose an item first"));
    // The refused upgrade must not use up the page, even though it lies in the bag ready to be
    // fed.
    EXPECT_EQ(page->count, 1);

    Study().inventoryItemSelection->SelectItem(*Study().inventoryItemsCollection->TryGetInventoryItem(*page));
    EXPECT_THAT(Texts("study/gain"), ElementsAre("+10"));
    Study().Upgrade();
    EXPECT_EQ(Experience(scroll), 10);
    // The stack is used up, and the choice does not pass on to the spare scroll.
    EXPECT_EQ(Study().inventoryItemSelection->selected.Get(), nullptr);
    EXPECT_FALSE(Study().expIncrementPerUpgradeText->Owner().Active());
    Study().Upgrade();
    // The second refusal adds to the first message. Had the choice moved on to the spare scroll,
    // this call would have consumed it instead of raising an error.
    EXPECT_EQ(errors.size(), 2);
    EXPECT_NE(Bag().FindByUuid(spare->uuid), nullptr);
}

TEST_F(KnowledgeTest, LevelBurstsGoBackToTheirPool) {
    PutIn(0, GiveScroll());
    const SceneObjectPool& pool = *Study().levelUpExplosionsPool;
    for (int opening = 0; opening < 4; ++opening) {
        OpenStudy(0);
        Study().Close();
        Run(2);
    }
    // After four openings the pool has one object in all, and that one is free. A burst that
    // stayed out would lower the free count or force the pool to make another child.
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_EQ(pool.Owner().ChildCount(), 1);
}

TEST_F(KnowledgeTest, ThePickersWayToTheSearchKeepsTheSearchsStage) {
    auto& search = Root().AddChild("search").Add<PopupController>();
    search.Owner().Spawn(ui::Popup(search, "search", Text::Literal("Search"), ui::Node().Size(40)));
    // A plain popup is enough here, since the test only asks whether the picker opens it and
    // closes itself.
    Picker().knowledgeSearch = search;
    Picker().searchStage = 6;
    // One stage below the limit of 6. The refusal must leave the picker open, so the player
    // doesn't lose the place.
    state.stage = 5;
    Soul().OnKnowledgeSlotClicked(Slot(0));
    Run(1);
    Tap("scrolls/empty/search");
    EXPECT_THAT(errors, ElementsAre("Unlocks at stage 6"));
    EXPECT_TRUE(Picker().IsOpen());
    EXPECT_FALSE(search.IsOpen());

    // Reaching the limit is enough; the stage need not exceed it.
    state.stage = 6;
    Tap("scrolls/empty/search");
    EXPECT_FALSE(Picker().IsOpen());
    EXPECT_TRUE(search.IsOpen());
}

TEST_F(KnowledgeTest, AScrollEquippedFromTheBagTakesAFreeOpenSlotOrIsTakenOffAgain) {
    auto& equipment = EquipmentEventsHandler::Instance(GetScene());
    const ItemPtr a = GiveScroll();
    const ItemPtr b = GiveScroll();
    const ItemPtr c = GiveScroll();
    // No slot is named, so the scroll goes to the lowest free one: the first to slot 0, the second
    // to slot 1.
    equipment.Equip(a);
    equipment.Equip(b);
    EXPECT_THAT(Holding(ItemTag::Slot_0), ElementsAre(a->uuid));
    EXPECT_THAT(Holding(ItemTag::Slot_1), ElementsAre(b->uuid));
    // Both open slots are taken, so the third scroll is refused with a message. It must not keep
    // the Equipped tag, or it would count as worn without having a slot.
    equipment.Equip(c);
    EXPECT_FALSE(c->HasTag(ItemTag::Equipped));
    EXPECT_THAT(errors, ElementsAre("Every open knowledge slot is taken"));
}

TEST_F(KnowledgeTest, AGameThatHadTwoScrollsInOneSlotKeepsTheFirstAndFindsTheOtherNone) {
    const ItemPtr first = GiveScroll();
    const ItemPtr second = GiveScroll();
    const ItemPtr loose = GiveScroll();
    // The tags are set by hand to build a state that the screens wouldn't produce: two scrolls
    // claim slot 0, and a third is worn without a slot.
    first->tags = {ItemTag::Slot_0, ItemTag::Equipped};
    second->tags = {ItemTag::Slot_0, ItemTag::Equipped};
    loose->tags = {ItemTag::Equipped};
    // The first claimant keeps slot 0 and the second loses both of its tags. That leaves slot 1
    // free for the loose scroll, which is already marked as worn.
    Soul().RepairSlots();
    EXPECT_THAT(Holding(ItemTag::Slot_0), ElementsAre(first->uuid));
    EXPECT_THAT(Holding(ItemTag::Slot_1), ElementsAre(loose->uuid));
    EXPECT_THAT(Holding(ItemTag::Equipped), ElementsAre(first->uuid, loose->uuid));
}

TEST_F(KnowledgeTest, ASlottedScrollThatLeavesTheBagFreesItsSlotAndClosesItsStudy) {
    const ItemPtr scroll = GiveScroll();
    PutIn(0, scroll);
    OpenStudy(0);
    ASSERT_TRUE(Study().IsOpen());
    // No time runs between the removal and the checks, so the slot must be freed and the study
    // closed within this call.
    Rules().RemoveItem(*scroll, true);
    EXPECT_EQ(Slot(0).Item(), nullptr);
    EXPECT_FALSE(Study().IsOpen());
    EXPECT_TRUE(Bag().FindAllByTag(ItemTag::Slot_0).empty());
}

TEST_F(KnowledgeTest, EachItemGivesExperienceByItsQualityAndAScrollPassesOnItsOwn) {
    const ItemPtr page = NewItem("Page");
    const ItemPtr fresh = NewItem("Scroll");
    const ItemPtr studied = NewItem("Scroll");
    state.soulData.GetKnowledgeData(studied->uuid, true)->totalExperience = 120;
    EXPECT_EQ(Study().GetItemUpgradeExperience(*page), 10);
    EXPECT_EQ(Study().GetItemUpgradeExperience(*fresh), 25);
    // The scroll's own worth of 25 is added to the 120 it has gathered, so studying a scroll is
    // not wasted when it is fed to another.
    EXPECT_EQ(Study().GetItemUpgradeExperience(*studied), 145);
}

TEST_F(KnowledgeTest, FeedingCapsAtTheTopLevelAndWritesTheLevelIntoTheScroll) {
    const ItemPtr scroll = GiveScroll();
    PutIn(0, scroll);
    state.soulData.GetKnowledgeData(scroll->uuid, true)->totalExperience = 999;
    const ItemPtr pages = Give("Page", 3);
    OpenStudy(0);
    Feed(pages);
    // A page is worth 10, so the sum would be 1009; it is cut to the 1000 of level 10 and the
    // surplus is lost.
    EXPECT_EQ(Experience(scroll), 1000);
    EXPECT_EQ(scroll->level, 10);
    EXPECT_EQ(pages->count, 2);
    EXPECT_TRUE(Study().UpgradeInfo().isMaxLevel);
    Run(1);
    EXPECT_FALSE(Study().upgradeButton->Owner().ActiveInScene());

    // At the top level another feeding changes nothing, so the player doesn't lose a page for no
    // gain.
    Feed(pages);
    EXPECT_EQ(pages->count, 2);
    EXPECT_EQ(Experience(scroll), 1000);
}

TEST_F(KnowledgeTest, AFedScrollIsUsedUpAndSeveralLevelsAtOnceShowOneLevelUp) {
    const ItemPtr scroll = GiveScroll();
    PutIn(0, scroll);
    const ItemPtr food = GiveScroll();
    state.soulData.GetKnowledgeData(food->uuid, true)->totalExperience = 230;
    OpenStudy(0);
    // Takes away the entries logged so far, so that the count below covers the feeding alone.
    TakeLog(Log::Level::Info);
    Feed(food);
    // The sum is 25 + 230 = 255. At 100 points a level that makes level 2, with 55 left over for
    // the slider.
    EXPECT_EQ(Experience(scroll), 255);
    EXPECT_EQ(scroll->level, 2);
    EXPECT_EQ(Bag().FindByUuid(food->uuid), nullptr);
    // The fed scroll's study record goes with it, otherwise the soul data would keep entries for
    // scrolls that no longer exist.
    EXPECT_EQ(state.soulData.GetKnowledgeData(food->uuid, false), nullptr);
    // The bar needs time to run through both levels; the slider is read only when it has come to
    // rest.
    Run(3);
    EXPECT_FALSE(Study().BarRunning());
    EXPECT_FLOAT_EQ(Study().levelSlider->Value(), 55);
    const std::vector<std::string> log = TakeLog(Log::Level::Info);
    EXPECT_EQ(std::ranges::count(log, std::string("Play level up")), 1);
    EXPECT_THAT(Texts("study/level"), ElementsAre("Level 2"));
}

TEST_F(KnowledgeTest, FeedingWithNothingChosenSaysSo) {
    const ItemPtr scroll = GiveScroll();
    PutIn(0, scroll);
    OpenStudy(0);
    Study().Upgrade();
    EXPECT_THAT(errors, Contains(HasSubstr("Choose an item first")));
    // Still 0, so the refused attempt gave no experience.
    EXPECT_EQ(Experience(scroll), 0);
}

}  // namespace
}  // namespace quellmor

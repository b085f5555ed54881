/*
 * Drives the soul window and the figure that follows the hero, and checks them against the soul
 * data. The window tests set the total experience and the evolution items spent, fill the bag,
 * open the window and then feed or evolve. Feeding changes the data at once while the bar catches
 * up over later frames, so some checks come before time has run and others after. The companion
 * tests raise the hero and stage events themselves and watch where the figure stands.
 */
#include "battle/spawning/TeamContexts.h"
#include "core/events/EventHubs.h"
#include "progression/soul/SoulCharacter.h"
#include "progression/soul/SoulFixture.h"

namespace quellmor {
namespace {

class SoulTest : public SoulFixture {
protected:
    SoulData& Data() { return state.soulData; }
    // The window keeps its item cells in a fixed order, sparks first and crystals second. Its
    // actionButtons follow the same order: 0 feeds, 1 evolves.
    InventoryItem& Spark() const { return *Soul().inventoryItems[0]; }
    InventoryItem& Crystal() const { return *Soul().inventoryItems[1]; }
    Slider& Bar() const { return *Soul().levelSlider; }

    /// Lets the flight land and the bar run out.
    void Settle() {
        Run(2);
        ASSERT_FALSE(Soul().BarRunning());
    }
};

TEST_F(SoulTest, ASparkRunsTheBarThroughALevelUpAndOnIntoTheNextLevel) {
    Data().totalExperience = 80;
    Stack("SoulSpark", 3);
    OpenSoul();
    EXPECT_FLOAT_EQ(Bar().Value(), 80);
    EXPECT_THAT(Texts("soul/bar"), ElementsAre("80/100"));

    Soul().Enhance();
    // 80 + 50 = 130: the spark is spent and the save asked for within the call, while the bar
    // still shows the old 80.
    EXPECT_EQ(Data().totalExperience, 130);
    EXPECT_EQ(Bag().GetItemsCount("SoulSpark"), 2);
    EXPECT_TRUE(Rules().SavePending());
    // The bar waits for the spark to reach the soul, and then climbs by two a frame.
    EXPECT_FLOAT_EQ(Bar().Value(), 80);
    Run(0.6);
    EXPECT_GT(Bar().Value(), 80);
    EXPECT_LT(Bar().Value(), 100);
    Settle();
    // 130 is one full level of 100 and 30 of the next, so the bar ends lower than it began.
    EXPECT_FLOAT_EQ(Bar().Value(), 30);
    EXPECT_FLOAT_EQ(Bar().maxValue, 100);
    EXPECT_EQ(Soul().starsComponent->LitCount(), 1);
    EXPECT_THAT(Texts("soul/bar"), ElementsAre("30/100"));
    EXPECT_THAT(Texts("soul/stats/Attack/value"), ElementsAre("12"));
}

TEST_F(SoulTest, EveryLevelOfTheSoulAddsItsGainToTheHero) {
    configuration.classStats = {{PlayerClass::Warrior, {{StatType::Attack, 2}, {StatType::Health, 25}}}};
    const auto attack = [this] { return Rules().GetPlayerHeroStats().at(StatType::Attack); };
    const float base = attack();
    // 500 pays for the three levels of the first tier at 100 each and one of the second at 200:
    // four levels, each worth 2 Attack. The 60 spent items are what lets the second tier count.
    Data().totalExperience = 500;
    Data().totalEvolutionItemsSpent = 60;
    EXPECT_FLOAT_EQ(attack(), base + 2 * 4);
}

TEST_F(SoulTest, AFullTierWaitsForItsEvolutionWithAFullBarAndTakesNoMoreSparks) {
    // 280 + 50 = 330 passes the 300 that the tier holds. The extra 30 stays in the total, but the
    // bar stops at 100 of 100 until the soul evolves.
    Data().totalExperience = 280;
    Stack("SoulSpark", 2);
    OpenSoul();
    Soul().Enhance();
    Settle();
    EXPECT_FLOAT_EQ(Bar().Value(), 100);
    EXPECT_EQ(Soul().starsComponent->LitCount(), 3);
    EXPECT_TRUE(Soul().SoulInfo().requireEvolution);
    EXPECT_FALSE(Soul().actionButtons[0]->Owner().ActiveInScene());
    EXPECT_TRUE(Soul().actionButtons[1]->Owner().ActiveInScene());

    Soul().Enhance();
    EXPECT_EQ(Data().totalExperience, 330);
    EXPECT_EQ(Bag().GetItemsCount("SoulSpark"), 1);
}

TEST_F(SoulTest, SparksFedInARowLightEveryStarThatTheyFill) {
    Data().totalExperience = 150;
    Stack("SoulSpark", 3);
    OpenSoul();
    // All three sparks are fed before any time runs. 150 + 150 = 300 fills the tier exactly, so
    // the bar has to pass two more level ends and raise the stars from one to three.
    for (int spark = 0; spark < 3; ++spark) Soul().Enhance();
    Settle();
    EXPECT_TRUE(Soul().SoulInfo().requireEvolution);
    EXPECT_EQ(Soul().starsComponent->LitCount(), 3);
    EXPECT_FLOAT_EQ(Bar().Value(), 100);
}

TEST_F(SoulTest, EvolvingTakesTheCrystalsFromTheStacksInOrderAndOpensTheNextTier) {
    Data().totalExperience = 300;
    const ItemPtr first = Stack("SoulCrystal", 40);
    const ItemPtr second = Stack("SoulCrystal", 30);
    OpenSoul();
    EXPECT_THAT(Texts("soul/crystal/count"), ElementsAre("70/60"));
    std::vector<int> evolved;
    Soul().OnEvolved.Add(Root(), [&evolved](const SoulCalculatedInfo& info) { evolved.push_back(info.tierIndex); });

    Soul().Evolve();
    EXPECT_THAT(evolved, ElementsAre(1));
    EXPECT_EQ(Data().totalEvolutionItemsSpent, 60);
    // 60 are taken from 40 + 30: the first stack is used up and leaves the bag, the second gives
    // 20 and keeps 10.
    EXPECT_EQ(Bag().FindByUuid(first->uuid), nullptr);
    EXPECT_EQ(second->count, 10);
    EXPECT_FLOAT_EQ(Bar().maxValue, 200);
    EXPECT_FLOAT_EQ(Bar().Value(), 0);
    EXPECT_TRUE(Soul().actionButtons[0]->Owner().ActiveInScene());
    EXPECT_FALSE(Slot(1).lockObject->Active());
    EXPECT_TRUE(Slot(2).lockObject->Active());
    Run(1);
    EXPECT_THAT(Texts("soul/tier"), ElementsAre("Tier 2"));
}

TEST_F(SoulTest, AnEvolutionStopsTheFillThatTheOldTierStillRan) {
    Data().totalExperience = 250;
    Stack("SoulSpark", 1);
    Stack("SoulCrystal", 60);
    OpenSoul();
    Soul().Enhance();
    // 250 + 50 = 300, so the data already asks for evolution while the bar is still on its way
    // there. The two ASSERTs pin down that moment; without a running fill the rest would prove
    // nothing.
    Run(0.5);
    ASSERT_TRUE(Soul().BarRunning());
    ASSERT_TRUE(Soul().SoulInfo().requireEvolution);

    Soul().Evolve();
    EXPECT_FALSE(Soul().BarRunning());
    Run(2);
    EXPECT_FLOAT_EQ(Bar().Value(), 0);
    EXPECT_FLOAT_EQ(Bar().maxValue, 200);
    EXPECT_EQ(Soul().starsComponent->LitCount(), 0);
    EXPECT_THAT(Texts("soul/bar"), ElementsAre("0/200"));
}

TEST_F(SoulTest, TheBarWritesItsFiguresInFullBelowTenThousand) {
    configuration.soulConfiguration.tierExperiencePerLevelList = {1000, 20000};
    Data().totalExperience = 980;
    OpenSoul();
    EXPECT_THAT(Texts("soul/bar"), ElementsAre("980/1000"));
    // 3000 is the first tier at 3 x 1000, which leaves 12500 of the 20000 that a level of the
    // second takes. The second OpenSoul makes the window read the changed data.
    Data().totalExperience = 3000 + 12500;
    Data().totalEvolutionItemsSpent = 60;
    OpenSoul();
    EXPECT_THAT(Texts("soul/bar"), ElementsAre("12.5K/20K"));
}

TEST_F(SoulTest, EvolvingPastTheLastTierShowsTheTopAndNoActions) {
    // 900 = 3 x 100 + 3 x 200 fills both tiers, so the last 10 crystals move the soul to tier
    // index 2, one past the end of the two-entry list.
    Data().totalExperience = 900;
    Data().totalEvolutionItemsSpent = 60;
    Stack("SoulCrystal", 10);
    OpenSoul();
    int evolved = 0;
    Soul().OnEvolved.Add(Root(), [&evolved] { ++evolved; });

    Soul().Evolve();
    EXPECT_EQ(evolved, 1);
    EXPECT_EQ(Soul().SoulInfo().tierIndex, 2);
    EXPECT_TRUE(Soul().maxTierView->ActiveInScene());
    EXPECT_FALSE(Soul().levelBar->ActiveInScene());
    for (const Handle<Button>& button : Soul().actionButtons) EXPECT_FALSE(button->Owner().ActiveInScene());
    EXPECT_FALSE(Slot(2).lockObject->Active());
}

TEST_F(SoulTest, WithoutEnoughItemsNothingIsTakenAndAShortEvolutionIsAnnounced) {
    OpenSoul();
    Soul().Enhance();
    EXPECT_EQ(Data().totalExperience, 0);

    Data().totalExperience = 300;
    Stack("SoulCrystal", 59);
    OpenSoul();
    int refused = 0;
    Soul().onEvolutionNotAllowed.Add(Root(), [&refused] { ++refused; });
    Soul().Evolve();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Bag().GetItemsCount("SoulCrystal"), 59);
    EXPECT_EQ(Data().totalEvolutionItemsSpent, 0);
    EXPECT_FALSE(Rules().SavePending());
}

TEST_F(SoulTest, TheCellsCountTheItemsThatArriveOnlyWhileTheWindowIsOpen) {
    Stack("SoulSpark", 2);
    OpenSoul();
    Soul().Close();
    Run(1);
    Give("SoulSpark", 5);
    // The bag holds 7 by now, but the closed window's cell keeps the 2 it last read. Opening again
    // picks up the 7, and the next 5 make 12.
    EXPECT_EQ(Spark().Item()->count, 2);

    OpenSoul();
    Give("SoulSpark", 5);
    Run(1);
    EXPECT_EQ(Spark().Item()->count, 12);
    EXPECT_THAT(Texts("soul/spark/count"), ElementsAre("12"));
}

TEST_F(SoulTest, EachTierOpensOneMoreSlot) {
    configuration.soulConfiguration.tierExperiencePerLevelList = {100, 100, 100, 100};
    configuration.soulConfiguration.evolutionItemsPerTier = {1, 1, 1, 1};
    // Tier 4 is one past the four configured and still opens a fifth slot. 300 x tier is exactly
    // the cost of the tiers below, at 3 x 100 each.
    for (const int tier : {0, 1, 2, 4}) {
        Data().totalExperience = 300 * tier;
        Data().totalEvolutionItemsSpent = tier;
        OpenSoul();
        std::vector<bool> open;
        for (std::size_t slot = 0; slot < Soul().knowledgeSlotComponents.size(); ++slot)
            open.push_back(Slot(slot).addButton->Owner().Active() && !Slot(slot).lockObject->Active());
        std::vector<bool> expected(Soul().knowledgeSlotComponents.size(), false);
        // The window must have at least five slots, or fill_n would write past the end of the
        // vector.
        std::fill_n(expected.begin(), tier + 1, true);
        EXPECT_EQ(open, expected) << "tier " << tier;
    }
}

class SoulCompanionTest : public SoulFixture {
protected:
    SoulCompanionTest() {
        Object& battle = Root().AddChild("battle");
        battle.SetActive(false);
        heroes = battle.Add<PlayerController>();
        Root().Spawn([this](Object& field) { AddSoulCompanion(field, *heroes, Soul(), Rules()); });
        companion = GetScene().Find<SoulCharacter>();
        side = Root().AddChild("side").Add<PlayerContext>();
    }

    PlayerAI& NewHero(Vec2 at) {
        Object& object = Root().AddChild("hero");
        object.position = at;
        auto& hero = object.Add<PlayerAI>();
        hero.soulDeltaPositions = {{-1, 0}, {0, 1}, {1, 0}};
        side->playerAI = hero;
        // Raised last: the figure takes its place during this call, so the hero's position and
        // points and the side's playerAI have to be set by now.
        heroes->onPlayerCreated.Raise(*side);
        return hero;
    }

    /// The point around the hero where the figure stands, or -1 between points.
    int PointOf(const PlayerAI& hero) const {
        const Vec2 offset = companion->Owner().WorldPosition() - hero.Owner().WorldPosition();
        for (std::size_t point = 0; point < hero.soulDeltaPositions.size(); ++point) {
            if ((offset - hero.soulDeltaPositions[point]).Length() < 1e-3f) return static_cast<int>(point);
        }
        return -1;
    }

    Handle<PlayerController> heroes;
    Handle<SoulCharacter> companion;
    Handle<PlayerContext> side;
};

TEST_F(SoulCompanionTest, TheFigureGoesWithEachNewHeroAndNeverStaysOnItsPoint) {
    state.stage = SoulStage;
    EXPECT_FALSE(companion->Owner().Active());
    PlayerAI& first = NewHero({0, 0});
    EXPECT_TRUE(companion->Owner().Active());
    EXPECT_EQ(PointOf(first), 0);

    std::vector<int> visited;
    for (int step = 0; step < 2000 && visited.size() < 6; ++step) {
        Frame();
        const int point = PointOf(first);
        // The figure starts on point 0, so that does not count as a visit, and frames spent
        // resting on a point are recorded once. Frames between points give -1 and are skipped.
        if (point >= 0 && (visited.empty() ? point != 0 : point != visited.back())) visited.push_back(point);
    }
    ASSERT_GE(visited.size(), 3);
    for (std::size_t move = 1; move < visited.size(); ++move) EXPECT_NE(visited[move], visited[move - 1]);

    first.stats.status = AliveStatus::Dead;
    PlayerAI& second = NewHero({5, 2});
    EXPECT_EQ(PointOf(second), 0);
}

TEST_F(SoulCompanionTest, TheFigureKeepsAwayUntilTheStageThatOpensTheSoul) {
    const auto cleared = [this](int stage) {
        state.stage = stage;
        StageEventsListener::Instance(GetScene()).onStageCompleted.Raise();
    };
    state.stage = SoulStage - 1;
    PlayerAI& hero = NewHero({0, 0});
    Run(30);
    EXPECT_FALSE(companion->Owner().Active());
    EXPECT_FALSE(GetScene().Find<SpeechComponentAdapter>());

    cleared(SoulStage);
    EXPECT_TRUE(companion->Owner().Active());
    EXPECT_EQ(PointOf(hero), 0);

    // A new game starts below it again.
    state.stage = 1;
    NewHero({5, 2});
    EXPECT_FALSE(companion->Owner().Active());
    // The check after this holds only while SoulStage is above 2.
    cleared(2);
    EXPECT_FALSE(companion->Owner().Active());
}

TEST_F(SoulCompanionTest, ABubbleShowsItsLineOnlyOnceItHasUnfoldedToHoldItWhole) {
    const std::string line = "Got any sparks? Asking for a friend.";
    configuration.soulSpeechConfiguration.entries = {
        {.key = "Shiny", .values = {{{Language::En, "Ooh!"}, {80, 38}}}},
        {.key = "Sparks", .values = {{{Language::En, line}, {212, 56}}}}};
    state.stage = SoulStage;
    NewHero({0, 0});
    bool spoke = false;
    for (int frame = 0; frame < 100 && !spoke; ++frame) {
        Frame();
        for (const SeenWidget& bubble : Seen("soul-speech")) {
            // Checked on each frame up to the one that shows the long line, since text cut short
            // by a half-unfolded bubble would show only on the frames in between.
            EXPECT_FALSE(bubble.truncated) << "frame " << frame;
            spoke = bubble.text == line;
        }
    }
    EXPECT_TRUE(spoke);
}

TEST(SoulCompanion, APickLeavesOutThePointItStandsOn) {
    Random random(7);
    std::set<int> picked;
    // The upper bound is exclusive: from 0, 1 and 2 without 1, the picks are 0 and 2. The fixed
    // seed makes the 200 draws repeatable.
    for (int draw = 0; draw < 200; ++draw) picked.insert(*GetRandomRangeExcept(0, 3, 1, random));
    EXPECT_THAT(picked, ElementsAre(0, 2));
    // The sole candidate is also the excluded one, and the range after it is empty, so neither
    // call has anything to pick.
    EXPECT_EQ(GetRandomRangeExcept(0, 1, 0, random), std::nullopt);
    EXPECT_EQ(GetRandomRangeExcept(0, 0, 0, random), std::nullopt);
}

}  // namespace
}  // namespace quellmor

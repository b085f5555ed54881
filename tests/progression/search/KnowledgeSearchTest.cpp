/*
 * Checks the knowledge search, first its rules and then its window. The rules are static functions
 * that work on plain numbers, prize lists and a seeded random source, so they are tested without a
 * scene. The window joins them to the bag, the saved state and the reported player event: a draw
 * takes keys or a free try, raises the total of its key kind, and that total decides when a scroll
 * is guaranteed. Online time unlocks the free tries, and the daily reset starts them over.
 */
#include "core/content/GameContent.h"
#include "core/time/GameResetHandler.h"
#include "core/time/TimeText.h"
#include "presentation/ScreenTest.h"
#include "progression/knowledge/search/KnowledgeSearchScreen.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

using testing::ElementsAreArray;

using enum ItemTag;
using enum Quality;

constexpr std::int64_t Minute = Utils::MinuteMillis;

// Takes the quality before the count, the reverse of the order inside the value, so that the count
// can default to 1.
KnowledgeWeightValue Prize(int weight, ItemTag tag, Quality quality, int count = 1) {
    return {weight, {tag, count, quality}};
}

// The total already includes the draw in question, so with N = 10 the draws 10, 20 and 30 are
// guaranteed. The remaining tries are 10 less the rest of total / 10: 9 at total 1, 1 at total 9,
// and the full 10 again on the guaranteed draw itself.
TEST(KnowledgeDrawsTest, EveryNthDrawOfAKindIsGuaranteedAndTheCounterStartsAgainAfterIt) {
    struct Case {
        int total;
        int tillGuaranteed;
        bool guaranteed;
    };
    for (const auto& [total, tillGuaranteed, guaranteed] :
         {Case{1, 9, false}, Case{9, 1, false}, Case{10, 10, true}, Case{11, 9, false}, Case{20, 10, true},
          Case{30, 10, true}}) {
        EXPECT_EQ(KnowledgeSearch::TriesTillGuaranteed(total, 10), tillGuaranteed) << total;
        EXPECT_EQ(KnowledgeSearch::IsGuaranteed(total, 10), guaranteed) << total;
    }
    // With N = 1 each total is a multiple, so no draw is left to chance.
    EXPECT_TRUE(KnowledgeSearch::IsGuaranteed(7, 1));
}

TEST(KnowledgeDrawsTest, TheGuaranteedPrizeIsTheBestScrollEvenWhenStudyMaterialRanksHigher) {
    const std::vector prizes{Prize(50, KnowledgeExperience, Legendary), Prize(30, KnowledgeScroll, Rare),
                             Prize(1, KnowledgeScroll, Epic), Prize(20, KnowledgeScroll, Common)};
    // Weight plays no part here: the Epic scroll wins with a weight of 1 over the Rare one with
    // 30. The Legendary study material is passed over because it isn't a scroll.
    EXPECT_EQ(KnowledgeSearch::GuaranteedPrize(prizes).value.quality, Epic);
    // A prize list without a scroll can't keep the guarantee, so it is refused with an exception.
    EXPECT_THROW(KnowledgeSearch::GuaranteedPrize({Prize(1, KnowledgeExperience, Rare)}), std::invalid_argument);
}

TEST(KnowledgeDrawsTest, PrizesComeAsOftenAsTheirWeightsSay) {
    const GameConfiguration& configuration = OwnContent().configuration;
    const std::vector prizes{Prize(3, KnowledgeExperience, Common, 2), Prize(1, KnowledgeScroll, Rare)};
    // The fixed seed makes the run repeatable, so the tolerance below can't fail now and then by
    // chance.
    Random random(7);
    int scrolls = 0;
    constexpr int Draws = 4000;
    for (int total = 1; total <= Draws; ++total) {
        // A total that is a multiple of N would be a guaranteed draw.
        const ItemPtr item = KnowledgeSearch::DrawPrize(configuration, prizes, total * 10 + 1, random);
        if (item->HasTag(KnowledgeScroll)) {
            ++scrolls;
            EXPECT_EQ(item->quality, Rare);
            EXPECT_EQ(item->count, 1);
        } else {
            EXPECT_EQ(item->quality, Common);
            EXPECT_EQ(item->count, 2);
        }
    }
    // A weight of 1 out of 4 should give about 1000 scrolls in 4000 draws; a deviation of 100 is
    // allowed.
    EXPECT_NEAR(scrolls, Draws / 4, Draws / 40);
}

TEST(KnowledgeDrawsTest, AScrollGetsAnEffectOfItsQualityAndStudyMaterialNone) {
    const GameConfiguration& configuration = OwnContent().configuration;
    Random random(3);
    const ItemPtr scroll = KnowledgeSearch::MakePrize(configuration, {KnowledgeScroll, 1, Epic}, random);
    // The tag and the quality together pick the item from the content: a scroll of Epic quality is
    // the EpicScroll.
    EXPECT_EQ(scroll->id, "EpicScroll");
    ASSERT_TRUE(scroll->itemEffect.effectDefinition && scroll->itemEffect.effectData);
    EXPECT_EQ(scroll->itemEffect.effectData->quality, Epic);
    EXPECT_FALSE(scroll->uuid.empty());

    const ItemPtr pages = KnowledgeSearch::MakePrize(configuration, {KnowledgeExperience, 3, Common}, random);
    EXPECT_EQ(pages->id, "LoosePage");
    // The count of the prize becomes the size of the stack.
    EXPECT_EQ(pages->count, 3);
    EXPECT_FALSE(pages->itemEffect.effectDefinition);
}

TEST(KnowledgeDrawsTest, OnlineTimeUnlocksTheIntervalsOneAfterTheOther) {
    // A negative wait is passed on as it is. Only the formatting turns it into a time of day: 24 -
    // 17 = 7 hours, checked at the end of the test.
    constexpr std::int64_t TillMidnight = -17 * Utils::HourMillis;
    struct Case {
        std::vector<std::int64_t> intervals;
        std::int64_t online;
        int taken;
        FreeTryCalculationInfo expected;
    };
    // The intervals add up, so 10 and 20 minutes unlock at 10 and at 30 minutes online. After 25
    // minutes one try is unlocked and the next is 5 minutes away; a try already taken lowers what
    // is available but not the wait. Exactly 30 minutes unlocks both, and an empty list offers no
    // tries at all.
    const Case cases[] = {
        {{10 * Minute, 20 * Minute}, 25 * Minute, 0, {1, 2, 5 * Minute}},
        {{10 * Minute, 20 * Minute}, 25 * Minute, 1, {0, 2, 5 * Minute}},
        // All unlocked and taken: the wait is the rest of the local day.
        {{10 * Minute, 20 * Minute}, 40 * Minute, 2, {0, 2, TillMidnight}},
        {{10 * Minute, 20 * Minute}, 30 * Minute, 0, {2, 2, TillMidnight}},
        {{}, 90 * Minute, 0, {0, 0, TillMidnight}},
    };
    for (const Case& each : cases) {
        const KnowledgeSearchState state{.todayFreeTriesCount = each.taken, .totalOnlineTimeMillis = each.online};
        const FreeTryCalculationInfo info =
            KnowledgeSearch::CalculateFreeTries(state, each.intervals, TillMidnight);
        EXPECT_EQ(info.availableFreeTries, each.expected.availableFreeTries) << each.online;
        EXPECT_EQ(info.maxFreeTriesCount, each.expected.maxFreeTriesCount) << each.online;
        EXPECT_EQ(info.timeTillNextTry, each.expected.timeTillNextTry) << each.online;
    }
    EXPECT_EQ(Utils::FormatTime(TillMidnight, "HH:mm:ss"), "07:00:00");
}

/// The window on the game's own content, with bronze prizes where a scroll comes only when it is guaranteed.
class KnowledgeSearchTest : public GameTest {
protected:
    // The configuration and texts are in place before the window is built, and the error listener
    // before the state is loaded and the window opened.
    KnowledgeSearchTest() {
        configuration = OwnContent().configuration;
        localization = OwnContent().localization;
        KnowledgeSearchConfiguration& search = configuration.knowledgeSearchConfiguration;
        // At a million to one an ordinary bronze draw practically never gives a scroll, so a
        // RareScroll in the bag points to the guarantee.
        search.bronzeGrantItems = {Prize(1'000'000, KnowledgeExperience, Common, 2),
                                   Prize(1, KnowledgeScroll, Rare)};
        search.freeTriesOnlineTimeIntervalMillis = {10 * Minute, 20 * Minute};
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        window = AddKnowledgeSearchScreen(Root(), Rules());
        Rules().onError.Add(window->Owner(), [this](const std::string& error) { errors.push_back(error); });
        Load();
        window->Open();
        Frame();
    }

    KnowledgeSearchState& Search() { return state.knowledgeSearchState; }
    std::string Text(const Handle<Label>& label) { return label->Text(); }
    // Answers the waiting event request and hands back its body, so a test can read what was
    // reported about a draw.
    Json EventBody() { return playFab.Answer<WritePlayerEventRequest>().Body; }

    Handle<KnowledgeSearchController> window;
    std::vector<std::string> errors;
};

TEST_F(KnowledgeSearchTest, TenDrawsTakeKeysAcrossStacksAndOnlyTheTenthTotalIsGuaranteed) {
    // The lower limit keeps the 12 keys in two stacks, so ten draws can't be paid from one of
    // them.
    Bag().itemStackLimit = 7;
    Bag().AddItem(NewItem("BronzeKey", 7));
    Bag().AddItem(NewItem("BronzeKey", 5));
    ASSERT_EQ(Bag().FindById("BronzeKey").size(), 2u);
    // The ten draws bring the total from 6 to 15. Only the fifth of them lands on a multiple of
    // 10, which is why the scroll is expected at index 4 below.
    Search().totalBronzeTriesCount = 5;
    // Silver is chosen first and bronze after it, so the draws must follow the tab chosen last.
    window->OnSilverKeyTabOptionSelected(true);
    window->OnBronzeKeyTabOptionSelected(true);

    window->TryTenTimes();
    EXPECT_EQ(Bag().GetItemsCount("BronzeKey"), 2);
    EXPECT_EQ(Search().totalBronzeTriesCount, 15);
    EXPECT_EQ(Bag().GetItemsCount("RareScroll"), 1);
    // The other nine draws give 2 pages each.
    EXPECT_EQ(Bag().GetItemsCount("LoosePage"), 18);

    const Json body = EventBody();
    std::vector<std::string> ids;
    for (const Json& id : body["items"].AsArray()) ids.push_back(id.AsString());
    std::vector<std::string> expected(10, "LoosePage");
    expected[4] = "RareScroll";
    EXPECT_THAT(ids, ElementsAreArray(expected));
    EXPECT_EQ(body["isFreeTry"], Json(false));
    // At a total of 15 the next guaranteed draw is number 20, five away.
    EXPECT_EQ(window->guaranteeRewardView->args, TextArguments{5});
    EXPECT_TRUE(Rules().SavePending());
}

TEST_F(KnowledgeSearchTest, TooFewKeysCostAndCountNothing) {
    Give("GoldKey", 9);
    window->OnGoldKeyTabOptionSelected(true);
    // Nine keys don't pay for ten draws, and the window doesn't draw nine instead. Keys, total and
    // reported events stay untouched.
    window->TryTenTimes();
    EXPECT_THAT(errors, ElementsAre("You can't afford that yet"));
    EXPECT_EQ(Bag().GetItemsCount("GoldKey"), 9);
    EXPECT_EQ(Search().totalGoldTriesCount, 0);
    EXPECT_EQ(playFab.Waiting<WritePlayerEventRequest>(), 0);

    // A single draw still works after the refusal. It moves the total to 1, so nine tries remain
    // until the guarantee.
    window->TryOnce();
    EXPECT_EQ(Bag().GetItemsCount("GoldKey"), 8);
    EXPECT_EQ(Search().totalGoldTriesCount, 1);
    EXPECT_EQ(window->guaranteeRewardView->args, TextArguments{9});
}

TEST_F(KnowledgeSearchTest, OnlineTimeEarnsFreeDrawsThatCountTowardTheGuarantee) {
    window->FreeTry();
    EXPECT_THAT(errors, ElementsAre("No free searches right now"));
    EXPECT_EQ(Text(window->todayFreeClaimLimitView), "0/2");
    Run(2.5);
    // Online time is counted in whole seconds, so 2.5 seconds of running give about 2000
    // milliseconds. The wait falls from 10:00 to 09:58 accordingly.
    EXPECT_NEAR(Search().totalOnlineTimeMillis, 2000, 100);
    EXPECT_EQ(window->nextFreeClaimView->args, TextArguments{"00:09:58"});

    Search().totalOnlineTimeMillis = 25 * Minute;
    // One short of the guarantee, so the free draw itself becomes the tenth. That it yields the
    // scroll shows that free and paid draws share one total.
    Search().totalBronzeTriesCount = 9;
    window->FreeTry();
    EXPECT_EQ(Bag().GetItemsCount("RareScroll"), 1);
    EXPECT_EQ(Search().todayFreeTriesCount, 1);
    EXPECT_EQ(Search().totalBronzeTriesCount, 10);
    EXPECT_EQ(Text(window->todayFreeClaimLimitView), "0/2");
    // The second try unlocks at 30 minutes, and 25 have passed. The one just taken leaves 0 of 2
    // available.
    EXPECT_EQ(window->nextFreeClaimView->args, TextArguments{"00:05:00"});
    EXPECT_EQ(EventBody()["isFreeTry"], Json(true));
    EXPECT_TRUE(Rules().SavePending());
}

TEST_F(KnowledgeSearchTest, TheDailyResetStartsTheFreeDrawsAgainAndKeepsTheTotals) {
    // Both free tries are used up before the reset. The members not named here return to their
    // defaults.
    Search() = {.todayFreeTriesCount = 2, .totalOnlineTimeMillis = 40 * Minute, .totalSilverTriesCount = 4};
    GameResetEventListener::Instance(GetScene()).OnGameReset();
    Run(1.5);
    EXPECT_EQ(Search().todayFreeTriesCount, 0);
    // The online time restarts from zero and has counted one whole second since the reset, instead
    // of going on from 40 minutes.
    EXPECT_NEAR(Search().totalOnlineTimeMillis, 1000, 50);
    EXPECT_EQ(Search().totalSilverTriesCount, 4);
}

TEST_F(KnowledgeSearchTest, ThePrizeRowsShowEachChanceAndOnlyBronzeHasFreeDraws) {
    // The prizes are set before the tab is selected, because the rows are read right after the
    // selection.
    configuration.knowledgeSearchConfiguration.silverGrantItems = {Prize(1, KnowledgeScroll, Common),
                                                                   Prize(2, KnowledgeExperience, Epic, 4)};
    window->OnSilverKeyTabOptionSelected(true);
    const WeightItemComponent& first = *window->weightComponents.at(0);
    const WeightItemComponent& second = *window->weightComponents.at(1);
    // The chances are shares of the summed weight: 1 of 3 and 2 of 3, rounded to two decimals. The
    // rows keep the order of the configured prizes.
    EXPECT_EQ(first.probabilityView->Text(), "33.33%");
    EXPECT_EQ(first.iconView->PictureName(), "items/CommonScroll");
    EXPECT_EQ(second.probabilityView->Text(), "66.67%");
    EXPECT_EQ(second.iconView->PictureName(), "items/ArcaneTome");
    EXPECT_EQ(second.frameView->PictureName(), "ui/cell-epic");
    EXPECT_EQ(second.countView->Text(), "4");
    // The first button belongs to the free draw, so it is hidden on the silver tab and returns
    // with bronze.
    EXPECT_FALSE(window->buttons.at(0)->Active());

    window->OnBronzeKeyTabOptionSelected(true);
    EXPECT_TRUE(window->buttons.at(0)->Active());
}

}  // namespace
}  // namespace quellmor

/*
 * Builds the booster slots and their popup over a small configuration of its own, claims boosters,
 * and compares the saved state, the balances and the texts on screen. A claim starts with a click
 * on a slot, goes through the popup, and is paid in currency or by an advertisement that the test
 * ends by hand. It results in a later end time in the saved booster states, from which the slot
 * shows the time left. Tests that need saved boosters fill the state first and then call Load,
 * because the slots take their times from it on loading.
 */
#include <gmock/gmock.h>

#include "core/content/GameContent.h"
#include "core/util/Collections.h"
#include "economy/boosters/BoosterScreen.h"
#include "economy/boosters/BoosterText.h"
#include "economy/rewards/RewardsScreen.h"
#include "platform/ui/WidgetSurvey.h"
#include "presentation/PresentationComponents.h"
#include "support/GameTest.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

constexpr std::int64_t Minute = 60'000;

/// Watches nothing: the test says how each advertisement ends.
class HeldAds final : public AdsController {
public:
    // Takes one request at a time and refuses a second until Finish has let go of the first.
    bool LoadAd(LoadAdRequest request) override {
        if (held) return false;
        held = std::move(request);
        return true;
    }
    void Finish(bool watched) {
        // The request is moved out before its callbacks run, so a callback that asks for another
        // advertisement finds the place free. A request must be held when this is called.
        LoadAdRequest request = *std::exchange(held, std::nullopt);
        // Completion is reported only for a watched advertisement, and before the finish, which is
        // reported in both cases.
        if (watched) request.onComplete();
        request.onFinished();
    }

    std::optional<LoadAdRequest> held;
};

class BoosterTest : public GameTest {
protected:
    BoosterTest() {
        // The texts are loaded once for all tests, and each test gets its own copy.
        static const Localization texts = OwnContent().localization;
        localization = texts;
        configuration.boostersFreeCount = 3;
        // The duration is in seconds while end times are in milliseconds: 30 * 60 here moves an
        // end time by 30 * Minute.
        const auto booster = [](BoosterType type, std::int64_t price, GameCurrency currency, bool staged) {
            const std::string name(NameOf(type));
            return BoosterDefinition{.type = type,
                                     .localizedNameKey = "Boosters." + name + ".Name",
                                     .localizedDescriptionKey = "Boosters." + name + ".Description",
                                     .duration = 30 * 60,
                                     .price = price,
                                     .priceCurrency = currency,
                                     .isStageMultiplied = staged,
                                     .iconActive = "boosters/gold",
                                     .iconDisabled = "boosters/gold-off"};
        };
        // The order here gives the slot numbers that the tests use: Gold is slot 0 and Attack is
        // slot 1.
        configuration.boosterDefinitions = {booster(BoosterType::Gold, 5, GameCurrency::Gem, true),
                                            booster(BoosterType::Attack, 100, GameCurrency::Gold, false)};
        for (const Quality quality : ValuesOf<Quality>())
            configuration.inventoryItemSettings.push_back({quality, "ui/cell-common"});
        // The stage multiplies the price of a staged booster: 5 gems at stage 12 make 60. Attack
        // is not staged and stays at 100 gold.
        state.stage = 12;
        state.balanceGems = 1000;
        state.balanceGold = 1000;
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        AddRewardsScreen(Root(), configuration);
        hero = &Spawn<PlayerContext>();
        Object& screen = Root().Spawn(ui::Screen(Theme::Order::Hud, ui::Stack({})));
        boosters = &AddBoosterScreens(Root(), screen, Rules(), *hero, 1);
        ads = &Spawn<HeldAds>();
        // With this controller in place, a free claim stays open until the test calls Finish.
        Popup().adsController = *ads;
    }

    BoosterInfoController& Popup() const { return *boosters->boosterInfoController; }
    BoosterComponent& Slot(std::size_t index) const { return *boosters->boosters.at(index); }
    // Gives the text of the first surveyed widget with this name. A name that the survey lacks
    // gives "(hidden)", so a missing widget differs from one with an empty text.
    std::string Text(std::string_view name) const {
        for (const SeenWidget& widget : SurveyWidgets(GetScene()))
            if (widget.name == name) return widget.text;
        return "(hidden)";
    }
    // Clicks through the controller as a player would, then lets half a second pass for the popup.
    // It can leave the popup closed, as the arena test expects.
    void Open(std::size_t slot) {
        boosters->OnBoosterClicked(Slot(slot));
        Run(0.5);
    }
    void CloseRewards() {
        RewardsController::Instance(GetScene()).Close();
        Run(0.5);
    }
    // Reads the saved state and not the slot's copy, so it shows what a claim has stored. The type
    // must already have an entry there.
    std::int64_t EndOf(BoosterType type) const {
        return Utils::Find(state.boosterStates, type, &BoosterState::type)->endTimeMillis;
    }

    PlayerContext* hero = nullptr;
    BoosterController* boosters = nullptr;
    HeldAds* ads = nullptr;
};

TEST(BoosterTextTest, SlotsShowMinutesAboveAMinuteAndThePopupShowsWholeHours) {
    // Exactly 60 seconds still shows as seconds. Above that only whole minutes count, so 61 gives
    // "01m", and 6000 gives "100m" without turning into hours.
    const std::pair<float, std::string> slots[] = {
        {45, "45s"}, {60, "60s"}, {61, "01m"}, {2400, "40m"}, {6000, "100m"}};
    for (const auto& [seconds, text] : slots) EXPECT_EQ(Boosters::SlotTimeText(seconds), text) << seconds;
    // Time that has run out is held at zero and fractions are dropped. Hours run on past a day:
    // 90061 = 25 * 3600 + 60 + 1.
    const std::pair<float, std::string> popup[] = {{-3, "00:00:00"}, {59.9f, "00:00:59"}, {90061, "25:01:01"}};
    for (const auto& [seconds, text] : popup) EXPECT_EQ(Boosters::TimeLeftText(seconds), text) << seconds;
}

TEST_F(BoosterTest, AClaimAddsItsTimeToWhatIsLeftAndIsPaidOnceAtTheStagePrice) {
    const std::int64_t tenLeft = clock.Now() + 10 * Minute;
    // Three free claims use up the configured three, which leaves gems as the only way to pay.
    state.boosterStates = {{.type = BoosterType::Gold, .freeTimesClaimed = 3, .endTimeMillis = tenLeft}};
    Load();
    Frame();
    // The frame has taken a little off the ten minutes, and the rest is rounded down to nine.
    EXPECT_EQ(Text("boosters/gold/time"), "09m");

    Open(0);
    EXPECT_EQ(Text("booster/limit"), "0/3");
    EXPECT_EQ(Text("booster/watch"), "(hidden)");
    EXPECT_EQ(Text("booster/gems"), "60");
    Popup().OnClaimClicked();
    // The window is closing: a second tap in the same moment buys nothing.
    Popup().OnClaimClicked();
    Frame();
    EXPECT_EQ(state.balanceGems, 940);
    // The 30 minutes are added to the old end and not to the present time, so 10 + 30 leaves just
    // under 40.
    EXPECT_EQ(EndOf(BoosterType::Gold), tenLeft + 30 * Minute);
    EXPECT_EQ(Text("boosters/gold/time"), "39m");
    EXPECT_EQ(Slot(0).state.timesClaimed, 1);
}

TEST_F(BoosterTest, AdvertisementsGiveTheDailyClaimsOnlyWhenWatchedAndTheResetGivesThemBack) {
    Load();
    Open(0);
    Popup().OnFreeClaimClicked();
    // A paid claim while the advertisement plays is let go.
    Popup().OnClaimClicked();
    // An unwatched advertisement must neither use up a free claim nor, after the tap on the paid
    // claim, cost any gems.
    ads->Finish(false);
    EXPECT_EQ(Slot(0).state.freeTimesClaimed, 0);
    EXPECT_EQ(state.balanceGems, 1000);
    std::int64_t firstClaim = 0;
    for (int watched = 0; watched < 3; ++watched) {
        Open(0);
        Popup().OnFreeClaimClicked();
        // Nothing was left before the first claim, so its time counts from now. The two later ones
        // add to that end, which makes 3 * 30 = 90 minutes however long the windows took in
        // between.
        if (watched == 0) firstClaim = clock.Now();
        ads->Finish(true);
        Run(0.5);
        CloseRewards();
    }
    EXPECT_EQ(Slot(0).state.freeTimesClaimed, 3);
    EXPECT_EQ(EndOf(BoosterType::Gold), firstClaim + 90 * Minute);

    Open(0);
    EXPECT_EQ(Text("booster/limit"), "0/3");
    EXPECT_EQ(Text("booster/watch"), "(hidden)");
    EXPECT_EQ(Text("booster/gems"), "60");
    Popup().Close();
    Run(0.5);

    // The reset must reach both the open popup's count and the saved state.
    boosters->OnGameReset();
    Open(0);
    EXPECT_EQ(Text("booster/limit"), "3/3");
    EXPECT_EQ(Text("booster/watch"), "Free");
    EXPECT_EQ(state.boosterStates.at(0).freeTimesClaimed, 0);
}

TEST_F(BoosterTest, AGoldBoosterIsAlwaysBoughtForGold) {
    Load();
    Open(1);
    EXPECT_EQ(Text("booster/gold"), "100");
    EXPECT_EQ(Text("booster/watch"), "(hidden)");
    EXPECT_EQ(Text("booster/gems"), "(hidden)");
    EXPECT_EQ(Text("booster/limit"), "(hidden)");
}

TEST_F(BoosterTest, ASlotEndsWithItsBoosterEvenWhileTheGameRunsFaster) {
    Load();
    Open(1);
    Popup().OnClaimClicked();
    EXPECT_TRUE(state.HasActiveBooster(BoosterType::Attack, clock.Now()));

    // If the slot counted scaled time, 28 minutes at double speed would take 56 from a booster of
    // 30 and the slot would already be empty. The "02m" shows that it follows the clock.
    engine.time.scale = 2;
    Run(28 * 60);
    EXPECT_EQ(Text("boosters/attack/time"), "02m");
    // One second more than the two minutes left, to get past the end.
    Run(121);
    EXPECT_EQ(Text("boosters/attack/time"), "-");
    EXPECT_FALSE(state.HasActiveBooster(BoosterType::Attack, clock.Now()));
}

TEST_F(BoosterTest, TheFirstResetOfTheDayKeepsTheSavedTimes) {
    state.date = "2026-01-04";
    const std::int64_t end = clock.Now() + Minute;
    // The daily reset on load takes the free claims from 2 to 0 but must leave the end time alone,
    // or a running booster would be lost overnight.
    state.boosterStates = {{.type = BoosterType::Gold, .freeTimesClaimed = 2, .endTimeMillis = end}};
    Load();
    Frame();
    EXPECT_EQ(EndOf(BoosterType::Gold), end);
    EXPECT_EQ(state.boosterStates.at(0).freeTimesClaimed, 0);
}

TEST_F(BoosterTest, FocusReloadsTheSlotsOnlyOnceTheGameIsLoaded) {
    const std::int64_t end = clock.Now() + 5 * Minute;
    state.boosterStates = {{.type = BoosterType::Gold, .endTimeMillis = end}};
    // Focus can arrive before the save is loaded. The slot must then stay at its empty end time of
    // 0, although the state already holds one.
    engine.onFocus.Raise(true);
    Frame();
    EXPECT_EQ(Slot(0).state.endTimeMillis, 0);

    Load();
    Frame();
    EXPECT_EQ(Slot(0).state.endTimeMillis, end);
    EXPECT_NE(Text("boosters/gold/time"), "-");
    // Coming back shows what the save holds by then.
    const std::int64_t later = clock.Now() + 20 * Minute + 30'000;
    state.boosterStates = {{.type = BoosterType::Gold, .endTimeMillis = later}};
    engine.SetPaused(true);
    engine.SetPaused(false);
    Frame();
    EXPECT_EQ(Slot(0).state.endTimeMillis, later);
    EXPECT_EQ(Text("boosters/gold/time"), "20m");
}

TEST_F(BoosterTest, SlotsOpenNothingDuringAnArenaMatch) {
    Load();
    // False keeps a click from opening the popup and true allows it again. The same click is tried
    // both ways, so the flag alone makes the difference.
    boosters->intractable = false;
    Open(0);
    EXPECT_FALSE(Popup().IsOpen());
    boosters->intractable = true;
    Open(0);
    EXPECT_TRUE(Popup().IsOpen());
}

}  // namespace
}  // namespace quellmor

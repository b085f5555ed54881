/*
 * Runs rewarded advertisements from the request to the reward on several platforms.
 * RewardedAdsController opens a popup, mutes the sound and tries its suppliers in order; a shared
 * result object tells it how each attempt ends. Test doubles record the muting, the published
 * events and the calls to suppliers, and SandboxAds plays the outside services with a chosen
 * behaviour. The central rule is that each accepted request finishes once and restores the game,
 * while the reward depends on a completed advertisement.
 */
#include "economy/ads/AdsScreens.h"
#include "economy/ads/AdsSuppliers.h"
#include "economy/ads/TestAdCard.h"
#include "platform/sandbox/SandboxAds.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

using Behaviour = SandboxAds::Behaviour;
using testing::HasSubstr;
using testing::Not;

/// Stands in for the settings' mixer levels.
class TestMuting final : public Component, public SoundMuting {
public:
    // Three different levels, so a restore that mixes up the channels is noticed.
    Levels levels{-3, 2, -12};

    // Silences the sound and hands the old levels to the caller, who must keep them for
    // UnMuteSounds. A second call before the restore would return silence, and the real levels
    // would be lost.
    Levels MuteSounds() override { return std::exchange(levels, {Mixer::Silence, Mixer::Silence, Mixer::Silence}); }
    void UnMuteSounds(const Levels& restored) override { levels = restored; }
};

class TestEvents final : public Component, public EventPublisher {
public:
    std::vector<EventRequest> events;

    void PublishEvent(const EventRequest& request) override { events.push_back(request); }
};

/// Ends every attempt as it is told, at once.
class FixedSupplier final : public AdsSupplier {
public:
    explicit FixedSupplier(AdStatus status) : status(status) {}

    AdStatus status;
    int inits = 0;
    int loads = 0;

    void Init() override { ++inits; }
    LoadAdResultPtr LoadAd() override {
        ++loads;
        // The status is set before the result is returned, so the controller finds the attempt
        // already over.
        return std::make_shared<LoadAdResult>(LoadAdResult{status});
    }
};

/// Leaves its attempt open for the test to speak for the outside service.
class HeldSupplier final : public AdsSupplier {
public:
    LoadAdResultPtr result;

    // The test keeps the same shared object as the controller, so it can change the status or add
    // reports while the attempt runs.
    LoadAdResultPtr LoadAd() override { return result = std::make_shared<LoadAdResult>(); }
};

class AdsTest : public ScreenTest {
protected:
    // The members below are initialised before this body runs, so events is already bound.
    AdsTest() { Rules().gameServiceRestApi = events; }

    RewardedAdsController& AddService(Platform platform) {
        RewardedAdsController& ads = AddAds(Root(), configuration, services, platform);
        // Needs to be in place before the first request, which mutes through it.
        ads.settingsController = muting;
        Frame();
        return ads;
    }

    // Counts the two callbacks apart: completed stands for the reward, finished for the end of the
    // request, rewarded or not.
    bool Request(RewardedAdsController& ads, std::string source = "Respawn") {
        return ads.LoadAd({.adSource = std::move(source),
                           .onComplete = [this] { ++completed; },
                           .onFinished = [this] { ++finished; }});
    }

    /// Until the request is over, or past the longest limit.
    void RunToTheEnd(const RewardedAdsController& ads) {
        // Moves on in steps of one second. The bound keeps a request that never ends from hanging
        // the test; the check of Loading afterwards then fails.
        for (double waited = 0; ads.Loading() && waited <= RewardedAdsController::ShowLimitSeconds; ++waited)
            Run(1);
    }

    int Windows() const { return PopupController::ActiveWindowsCount(GetScene()); }
    bool Muted() const { return muting.levels.music == Mixer::Silence && muting.levels.effects == Mixer::Silence; }

    // Must stay above services, which takes references to it while being built. One sandbox plays
    // all five services, so one behaviour applies whichever platform is chosen.
    SandboxAds sandbox{engine.replies};
    AdsServices services{sandbox, sandbox, sandbox, sandbox, sandbox};
    TestMuting& muting = Spawn<TestMuting>();
    TestEvents& events = Spawn<TestEvents>();
    int completed = 0;
    int finished = 0;
};

struct Case {
    Platform platform;
    Behaviour behaviour;
    // Whether the reward is due; the other expectations follow from it.
    bool completes;
};

// Test names must be unique and free of punctuation, so the behaviour is added as its number.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return fmt::format("{}{}", NameOf(info.param.platform), static_cast<int>(info.param.behaviour));
}

class AdsOutcomeTest : public AdsTest, public testing::WithParamInterface<Case> {};

// Whatever the supplier and however it ends, the game comes back as it was: no popup, the same levels, and the
// reward only for an advertisement that was seen. A silent supplier, or a show that never ends, is given up.
TEST_P(AdsOutcomeTest, OnlyACompletedAdvertisementRewardsAndEveryEndRestoresTheGame) {
    const auto [platform, behaviour, completes] = GetParam();
    sandbox.behaviour = behaviour;
    RewardedAdsController& ads = AddService(platform);
    // A copy taken before the request, because muting overwrites the levels.
    const SoundMuting::Levels before = muting.levels;

    ASSERT_TRUE(Request(ads, "BonusBox"));
    // The request is accepted and still open here, so popup and silence must already be in place
    // before time moves on.
    EXPECT_TRUE(ads.Loading());
    EXPECT_EQ(Windows(), 1);
    EXPECT_TRUE(Muted());

    RunToTheEnd(ads);
    EXPECT_FALSE(ads.Loading());
    EXPECT_EQ(completed, completes ? 1 : 0);
    // Counted for failures as well: the caller relies on onFinished to go on, whether or not there
    // was a reward.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ads.LastStatus(), completes ? AdStatus::Completed : AdStatus::FailedToLoad);
    EXPECT_EQ(Windows(), 0);
    EXPECT_EQ(muting.levels.effects, before.effects);
    EXPECT_EQ(muting.levels.primaryFeature, before.primaryFeature);
    EXPECT_EQ(muting.levels.music, before.music);
    // The event is published for completed advertisements alone and carries the source given in
    // the request.
    ASSERT_EQ(events.events.size(), completes ? 1u : 0u);
    if (completes) {
        EXPECT_EQ(events.events[0].eventName, "AdsCompleted");
        EXPECT_EQ(events.events[0].eventData.Text(), R"({"adSource":"BonusBox"})");
    }
    EXPECT_EQ(TakeLog(Log::Level::Warning).size(), completes ? 0u : 1u);
}

// Skip is expected to pay just like Finish. Silent ends through the controller's own time limit,
// since the service gives no answer.
INSTANTIATE_TEST_SUITE_P(EachSupplier, AdsOutcomeTest,
                         testing::Values(Case{Platform::GooglePlay, Behaviour::Finish, true},
                                         Case{Platform::GooglePlay, Behaviour::Skip, true},
                                         Case{Platform::GooglePlay, Behaviour::FailToShow, false},
                                         Case{Platform::GooglePlay, Behaviour::FailToLoad, false},
                                         Case{Platform::GooglePlay, Behaviour::Silent, false},
                                         Case{Platform::CrazyGames, Behaviour::Finish, true},
                                         Case{Platform::CrazyGames, Behaviour::FailToShow, false},
                                         Case{Platform::GamePix, Behaviour::Skip, true},
                                         Case{Platform::GamePix, Behaviour::FailToLoad, false},
                                         Case{Platform::GameDistribution, Behaviour::Finish, true},
                                         Case{Platform::GameDistribution, Behaviour::FailToShow, false},
                                         Case{Platform::GameMonetize, Behaviour::Finish, true},
                                         Case{Platform::GameMonetize, Behaviour::FailToShow, false}),
                         CaseName);

TEST_F(AdsTest, APlatformWithoutASupplierEndsTheRequestAtOnceWithoutAReward) {
    sandbox.behaviour = Behaviour::Finish;
    RewardedAdsController& ads = AddService(Platform::Y8);
    // The request is accepted, so this returns true, but with no supplier to try it ends inside
    // the call, before a frame has run.
    ASSERT_TRUE(Request(ads));
    EXPECT_FALSE(ads.Loading());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Windows(), 0);
    EXPECT_FALSE(Muted());
}

// Any word from the service shows that it is still at work; only a minute without one fails the attempt.
TEST_F(AdsTest, ASilentSupplierHoldsTheGameUntilTheLimitAndALateAnswerChangesNothing) {
    RewardedAdsController& ads = AddService(Platform::Y8);
    HeldSupplier& supplier = Root().AddChild("held").Add<HeldSupplier>();
    // This platform brings no supplier of its own, so the held one is the only one tried.
    ads.adsSuppliers = {supplier};
    ASSERT_TRUE(Request(ads));
    // One second short of the limit the attempt must still be open.
    Run(RewardedAdsController::SilenceLimitSeconds - 1);
    EXPECT_TRUE(ads.Loading());
    EXPECT_TRUE(Muted());
    EXPECT_EQ(Windows(), 1);
    EXPECT_FALSE(Request(ads)) << "a second request while one runs is dropped";

    // A report restarts the silence count without ending the attempt. Nearly twice the limit has
    // passed after the next run, yet the request is still open.
    ++supplier.result->reports;
    Run(RewardedAdsController::SilenceLimitSeconds - 1);
    EXPECT_TRUE(ads.Loading()) << "the word restarted the count";

    // One second was left of the restarted count, so two seconds go past the limit.
    Run(2);
    EXPECT_FALSE(ads.Loading());
    EXPECT_FALSE(Muted());
    EXPECT_EQ(Windows(), 0);
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("Ad failed to load for held"));
    // The controller itself closes the shared result when it gives up.
    EXPECT_EQ(supplier.result->status, AdStatus::FailedToLoad);
    // The late success arrives after the request has ended, so it must neither pay nor finish a
    // second time.
    supplier.result->status = AdStatus::Completed;
    Run(1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(finished, 1);
}

class AdsWatchTest : public AdsTest, public testing::WithParamInterface<Platform> {};

// Each of these services says when its advertisement starts; from then on the player may take as long as they
// like, and the game waits, silent, for the end.
TEST_P(AdsWatchTest, ACardWatchedForLongerThanTheSilenceLimitStillPays) {
    AddTestAdCard(Root(), sandbox);
    RewardedAdsController& ads = AddService(GetParam());
    ASSERT_TRUE(Request(ads));
    // Twice the limit passes without a tap. The report of the start has lifted the silence limit,
    // so the request stays open.
    Run(RewardedAdsController::SilenceLimitSeconds * 2);
    EXPECT_TRUE(ads.Loading());
    EXPECT_TRUE(Muted());
    EXPECT_THAT(Seen("test-ad/close"), Not(IsEmpty()));

    Tap("test-ad/close");
    // Gives the closing of the card time to reach the controller as an answer.
    Run(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Muted());
    EXPECT_EQ(Windows(), 0);
    EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SuppliersThatReportTheStart, AdsWatchTest,
                         testing::Values(Platform::GooglePlay, Platform::CrazyGames, Platform::GameDistribution,
                                         Platform::GameMonetize),
                         [](const testing::TestParamInfo<Platform>& info) {
                             // Names each case after its platform, so a failure shows which
                             // service is concerned.
                             return std::string(NameOf(info.param));
                         });

TEST_F(AdsTest, SuppliersAreTriedInOrderUntilOneCompletesAndInactiveOnesAreLeftAlone) {
    auto& ads = Spawn<RewardedAdsController>();
    // Each supplier sits on a child object of its own, whose name appears in the warning and whose
    // active flag decides whether it is used.
    const auto supplier = [this](std::string name, AdStatus status, bool active) -> FixedSupplier& {
        Object& object = Root().AddChild(std::move(name));
        object.SetActive(active);
        return object.Add<FixedSupplier>(status);
    };
    FixedSupplier& failing = supplier("failing", AdStatus::FailedToLoad, true);
    FixedSupplier& inactive = supplier("inactive", AdStatus::Completed, false);
    FixedSupplier& completing = supplier("completing", AdStatus::Completed, true);
    FixedSupplier& last = supplier("last", AdStatus::Completed, true);
    ads.adsSuppliers = {failing, inactive, completing, last};
    Frame();
    // Starts the suppliers. The inactive one is not initialised, and below it is not asked for an
    // advertisement either.
    ads.OnGameLoaded();
    EXPECT_EQ(failing.inits, 1);
    EXPECT_EQ(inactive.inits, 0);

    ASSERT_TRUE(Request(ads, "PurchaseItem-Gem"));
    // Both attempts end at once, so a single frame covers the failure and the success after it.
    Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(inactive.loads, 0);
    // Nothing after the first success may be asked, or the player would have to watch a second
    // advertisement for one reward.
    EXPECT_EQ(last.loads, 0);
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("Ad failed to load for failing"));
    // Two attempts were made, but the event belongs to the completed request, so there is one.
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].eventData.Text(), R"({"adSource":"PurchaseItem-Gem"})");
}

TEST_F(AdsTest, TheIntervalPortalRefusesAnAdvertisementTooSoonAfterTheLastCompletedOne) {
    sandbox.behaviour = Behaviour::Finish;
    RewardedAdsController& ads = AddService(Platform::GameMonetize);
    std::vector<std::string> errors;
    Rules().onError.Add(Root(), [&errors](const std::string& text) { errors.push_back(text); });

    Request(ads);
    // Ten seconds after the first request is still too soon, so the second one ends with the
    // interval error and no reward.
    Run(10);
    Request(ads);
    Run(1);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(errors, ElementsAre(GameMonetizeAdSupplier::IntervalError));

    // About 31 seconds after the first request the portal accepts again, and no further error is
    // added.
    Run(20);
    Request(ads);
    Run(1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(errors.size(), 1u);
    // Takes out the warning left by the refused attempt.
    TakeLog(Log::Level::Warning);
}

TEST_F(AdsTest, TheTestCardClosesOnlyAfterItsCountdownAndThatCountsAsWatched) {
    AddTestAdCard(Root(), sandbox);
    RewardedAdsController& ads = AddService(Platform::GooglePlay);
    ASSERT_TRUE(Request(ads));
    // Half a second lets the card open; until the countdown is over there is no close button to
    // tap.
    Run(0.5);
    EXPECT_THAT(Texts("test-ad/mark"), ElementsAre("TEST ADVERTISEMENT"));
    EXPECT_THAT(Texts("test-ad/countdown"), ElementsAre("Close in 5 s"));
    EXPECT_THAT(Seen("test-ad/close"), IsEmpty());

    // Together with the half second before, this goes past the end of the countdown, which then
    // gives way to the close button.
    Run(TestAdCard::CountdownSeconds);
    EXPECT_THAT(Seen("test-ad/countdown"), IsEmpty());
    Tap("test-ad/close");
    Run(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(Seen("test-ad"), IsEmpty());
    EXPECT_EQ(Windows(), 0);
}

}  // namespace
}  // namespace quellmor

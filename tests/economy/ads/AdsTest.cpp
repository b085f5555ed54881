#include "economy/ads/AdsScreens.h"
#include "economy/ads/AdsSuppliers.h"
#include "economy/ads/TestAdCard.h"
#include "platform/sandbox/SandboxAds.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

using Behaviour = SandboxAds::Behaviour;
using testing::HasSubstr;

/// Stands in for the settings' mixer levels.
class TestMuting final : public Component, public SoundMuting {
public:
    Levels levels{-3, 2, -12};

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
        return std::make_shared<LoadAdResult>(LoadAdResult{status});
    }
};

class AdsTest : public ScreenTest {
protected:
    AdsTest() { Rules().gameServiceRestApi = events; }

    RewardedAdsController& AddService(Platform platform) {
        RewardedAdsController& ads = AddAds(Root(), configuration, services, platform);
        ads.settingsController = muting;
        Frame();
        return ads;
    }

    bool Request(RewardedAdsController& ads, std::string source = "Respawn") {
        return ads.LoadAd({.adSource = std::move(source),
                           .onComplete = [this] { ++completed; },
                           .onFinished = [this] { ++finished; }});
    }

    int Windows() const { return PopupController::ActiveWindowsCount(GetScene()); }
    bool Muted() const { return muting.levels.music == Mixer::Silence && muting.levels.effects == Mixer::Silence; }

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
    bool completes;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return fmt::format("{}{}", NameOf(info.param.platform), static_cast<int>(info.param.behaviour));
}

class AdsOutcomeTest : public AdsTest, public testing::WithParamInterface<Case> {};

// Whatever the supplier and however it ends, the game comes back as it was: no popup, the same levels, and the
// reward only for an advertisement that was seen. A silent supplier gives up after the limit.
TEST_P(AdsOutcomeTest, OnlyACompletedAdvertisementRewardsAndEveryEndRestoresTheGame) {
    const auto [platform, behaviour, completes] = GetParam();
    sandbox.behaviour = behaviour;
    RewardedAdsController& ads = AddService(platform);
    const SoundMuting::Levels before = muting.levels;

    ASSERT_TRUE(Request(ads, "BonusBox"));
    EXPECT_TRUE(ads.Loading());
    EXPECT_EQ(Windows(), 1);
    EXPECT_TRUE(Muted());

    Run(RewardedAdsController::SilenceLimitSeconds + 1);
    EXPECT_FALSE(ads.Loading());
    EXPECT_EQ(completed, completes ? 1 : 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ads.LastStatus(), completes ? AdStatus::Completed : AdStatus::FailedToLoad);
    EXPECT_EQ(Windows(), 0);
    EXPECT_EQ(muting.levels.effects, before.effects);
    EXPECT_EQ(muting.levels.primaryFeature, before.primaryFeature);
    EXPECT_EQ(muting.levels.music, before.music);
    ASSERT_EQ(events.events.size(), completes ? 1u : 0u);
    if (completes) {
        EXPECT_EQ(events.events[0].eventName, "AdsCompleted");
        EXPECT_EQ(events.events[0].eventData.Text(), R"({"adSource":"BonusBox"})");
    }
    EXPECT_EQ(TakeLog(Log::Level::Warning).size(), completes ? 0u : 1u);
}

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
    ASSERT_TRUE(Request(ads));
    EXPECT_FALSE(ads.Loading());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Windows(), 0);
    EXPECT_FALSE(Muted());
}

TEST_F(AdsTest, ASilentSupplierHoldsTheGameUntilTheLimitAndALateAnswerChangesNothing) {
    sandbox.behaviour = Behaviour::Show;
    RewardedAdsController& ads = AddService(Platform::GooglePlay);
    ASSERT_TRUE(Request(ads));
    Run(RewardedAdsController::SilenceLimitSeconds - 1);
    EXPECT_TRUE(ads.Loading());
    EXPECT_TRUE(Muted());
    EXPECT_EQ(Windows(), 1);
    EXPECT_FALSE(Request(ads)) << "a second request while one runs is dropped";

    Run(2);
    EXPECT_FALSE(ads.Loading());
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("VideoAdsSupplier")));
    sandbox.Answer(AdShowResult::Finished);
    Run(1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(AdsTest, SuppliersAreTriedInOrderUntilOneCompletesAndInactiveOnesAreLeftAlone) {
    auto& ads = Spawn<RewardedAdsController>();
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
    ads.OnGameLoaded();
    EXPECT_EQ(failing.inits, 1);
    EXPECT_EQ(inactive.inits, 0);

    ASSERT_TRUE(Request(ads, "PurchaseItem-Gem"));
    Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(inactive.loads, 0);
    EXPECT_EQ(last.loads, 0);
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("Ad failed to load for failing"));
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].eventData.Text(), R"({"adSource":"PurchaseItem-Gem"})");
}

TEST_F(AdsTest, TheIntervalPortalRefusesAnAdvertisementTooSoonAfterTheLastCompletedOne) {
    sandbox.behaviour = Behaviour::Finish;
    RewardedAdsController& ads = AddService(Platform::GameMonetize);
    std::vector<std::string> errors;
    Rules().onError.Add(Root(), [&errors](const std::string& text) { errors.push_back(text); });

    Request(ads);
    Run(10);
    Request(ads);
    Run(1);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(errors, ElementsAre(GameMonetizeAdSupplier::IntervalError));

    Run(20);
    Request(ads);
    Run(1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(errors.size(), 1u);
    TakeLog(Log::Level::Warning);
}

TEST_F(AdsTest, TheTestCardClosesOnlyAfterItsCountdownAndThatCountsAsWatched) {
    AddTestAdCard(Root(), sandbox);
    RewardedAdsController& ads = AddService(Platform::GooglePlay);
    ASSERT_TRUE(Request(ads));
    Run(0.5);
    EXPECT_THAT(Texts("test-ad/mark"), ElementsAre("TEST ADVERTISEMENT"));
    EXPECT_THAT(Texts("test-ad/countdown"), ElementsAre("Close in 5"));
    EXPECT_THAT(Seen("test-ad/close"), IsEmpty());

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

/*
 * Checks how the death window's countdown gets on with an advertisement that the player watches to
 * continue. FallOnce launches a weak hero and runs until the window opens, while TestAds holds
 * each request until the test ends it. A playing advertisement holds the countdown back, and a
 * watched one revives the hero.
 */
#include "battle/death/PlayerDeadController.h"
#include "online/OnlineTest.h"

namespace quellmor {
namespace {

/// Advertisements that the test finishes, or refuses as one already playing.
class TestAds final : public AdsController {
public:
    bool busy = false;
    std::vector<LoadAdRequest> requests;

    bool LoadAd(LoadAdRequest request) override {
        if (busy) return false;
        requests.push_back(std::move(request));
        return true;
    }
    // Ends the latest request, so one must be waiting. It is taken off the list before its
    // callbacks run, and onComplete comes before onFinished, only for a watched one.
    void Finish(bool watched) {
        LoadAdRequest request = std::move(requests.back());
        requests.pop_back();
        if (watched) request.onComplete();
        request.onFinished();
    }
};

/// A hero far too weak for stage 7, who falls soon after the launch.
struct DeathWindowTest : OnlineTest {
    static constexpr const char* Weak = R"({"playerClass": 2, "stage": 7, "balanceGems": 5})";

    PlayerDeadController& FallOnce() {
        LaunchWith(Weak);
        auto& death = game.GetScene().Require<PlayerDeadController>();
        death.adsController = ads;
        // Steps by single seconds, so the test gets the window within a second of its opening.
        for (int second = 0; second < 120 && !death.IsOpen(); ++second) game.Run(1);
        EXPECT_TRUE(death.IsOpen());
        return death;
    }

    TestAds& ads = game.Root().AddChild("ads").Add<TestAds>();
};

TEST_F(DeathWindowTest, TheCountdownWaitsForTheAdvertisementAndAWatchedOneContinues) {
    PlayerDeadController& death = FallOnce();
    death.ContinueAds();
    // Far longer than the countdown, which closes the window within 8 seconds in the next test.
    game.Run(20);
    EXPECT_TRUE(death.IsOpen()) << "the window closed under the advertisement";

    ads.Finish(true);
    game.Run(1);
    EXPECT_FALSE(death.IsOpen());
    EXPECT_EQ(state.stageRespawnAdsCount, 1);
    EXPECT_TRUE(OfflineGameService::IsAlive(game.GetScene().Require<PlayerContext>().playerAI.Get()));
}

TEST_F(DeathWindowTest, ARefusedOrUnwatchedAdvertisementLeavesTheCountdownRunning) {
    PlayerDeadController& death = FallOnce();
    // The refused call stores no request, so Finish below ends the second one.
    ads.busy = true;
    death.ContinueAds();
    ads.busy = false;
    death.ContinueAds();
    ads.Finish(false);
    EXPECT_EQ(state.stageRespawnAdsCount, 0);
    game.Run(8);
    EXPECT_FALSE(death.IsOpen()) << "the countdown should have closed it";
}

}  // namespace
}  // namespace quellmor

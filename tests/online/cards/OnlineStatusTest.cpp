/*
 * Checks the widget that tells whether a player is online or when they last logged in. Choosing a
 * player sends an OnlineRequest; a yes settles the matter, while a no leads to a
 * GetPropertyRequest for the stored login time, whose answer fills the text. The tests speak for
 * the service, so the widget stays at "loading" until they have given each answer it waits for.
 */
#include "online/cards/FakeGameService.h"
#include "online/cards/PlayerCardScreen.h"
#include "online/cards/PlayerInfoController.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

class OnlineStatusTest : public ScreenTest {
protected:
    OnlineStatusTest() {
        playFab.playerId = "P1";
        configuration.classStats = OwnContent().configuration.classStats;
        AddPlayerCardScreen(Root(), Rules(), service.api);
        status = Show(OnlineStatus(Theme::SmallLabel)).GetInChildren<OnlineStatusComponent>();
        service.Open();
        // Opening the connection makes the game send requests of its own, such as its login time.
        // Taking them away here leaves the tests with those of the widget.
        service.Sent();
    }

    /// What the widget shows: "loading", "online" or the text of the last login.
    std::string Shown() const {
        // The first active view wins, so a loading widget reads as "loading" whatever else is
        // active.
        if (status->loading->ActiveInScene()) return "loading";
        if (status->onlineView->ActiveInScene()) return "online";
        if (status->lastLoginRow->ActiveInScene()) return status->lastLoginView->TmpText().Text();
        return "nothing";
    }

    FakeGameService service{*this, Root(), playFab, configuration};
    OnlineStatusComponent* status = nullptr;
};

TEST_F(OnlineStatusTest, TheTimeSinceTheLastLoginIsItsLargestWholeUnit) {
    // Times are in milliseconds and halves round to the even number: 2,500 gives 2s and 3,500
    // gives 4s. A login 400 ms ago rounds to zero and has no text, like one in the future. Exactly
    // 3,600,000 is already 1h and not 3600s.
    const std::int64_t now = 1'000'000'000;
    const std::pair<std::int64_t, std::optional<std::string>> cases[] = {
        {now + 5000, std::nullopt}, {now, std::nullopt}, {now - 400, std::nullopt}, {now - 59'000, "59s"},
        {now - 2'500, "2s"},        {now - 3'500, "4s"}, {now - 3'600'000, "1h"},   {now - 86'400'000, "1d"},
    };
    for (const auto& [loginTime, shown] : cases)
        EXPECT_EQ(OnlineStatusComponent::TimeSinceLogin(loginTime, now), shown) << now - loginTime;
}

TEST_F(OnlineStatusTest, AnOnlinePlayerShowsOnlineAndAnotherTheirLastLogin) {
    status->SetPlayFabId("P2");
    EXPECT_EQ(Shown(), "loading");
    const std::vector<Json> asked = service.Sent("OnlineRequest");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["playFabId"].AsString(), "P2");
    service.Hear(R"({"type":7,"online":true})");
    EXPECT_EQ(Shown(), "online");
    // An online player's login time is not shown, so it must not be asked for.
    EXPECT_THAT(service.Sent("GetPropertyRequest"), IsEmpty());

    status->SetPlayFabId("P3");
    EXPECT_EQ(Shown(), "loading");
    service.Hear(R"({"type":7,"online":false})");
    const std::vector<Json> fetched = service.Sent("GetPropertyRequest");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0]["key"].AsString(), "loginTime:P3");
    // The property is asked for in the name of the player looked at, not of the signed-in P1.
    EXPECT_EQ(fetched[0]["executorName"].AsString(), "P3");
    service.Hear(R"({"type":6,"key":"loginTime:P3","data":{"value":)" + std::to_string(clock.Now() - 3'600'000) +
                 "}}");
    EXPECT_EQ(Shown(), "Last login 1h ago");

    // A player who never stored a login time, or one from the future, has none to show.
    status->SetPlayFabId("P4");
    service.Hear(R"({"type":7,"online":false})");
    service.Hear(R"({"type":6,"key":"loginTime:P4","data":null})");
    EXPECT_EQ(Shown(), "Offline");
}

TEST_F(OnlineStatusTest, AnAnswerForAnEarlierPlayerChangesNothing) {
    status->SetPlayFabId("P2");
    status->SetPlayFabId("P3");
    // This answer carries no player, so answers are matched to questions by their order. The first
    // yes belongs to P2, who is no longer shown, and is dropped; the second belongs to P3.
    service.Hear(R"({"type":7,"online":true})");
    EXPECT_EQ(Shown(), "loading");
    service.Hear(R"({"type":7,"online":true})");
    EXPECT_EQ(Shown(), "online");
}

TEST_F(OnlineStatusTest, ShowingItAgainAsksAgain) {
    status->SetPlayFabId("P2");
    service.Hear(R"({"type":7,"online":true})");
    service.Sent();
    // Hiding and showing the owner must start the question anew for the same P2, without another
    // SetPlayFabId.
    status->Owner().SetActive(false);
    status->Owner().SetActive(true);
    Frame();
    EXPECT_EQ(Shown(), "loading");
    EXPECT_THAT(service.Sent("OnlineRequest"), testing::SizeIs(1));
    service.Hear(R"({"type":7,"online":false})");
    service.Hear(R"({"type":6,"key":"loginTime:P2","data":{"value":)" + std::to_string(clock.Now() - 59'000) +
                 "}}");
    EXPECT_EQ(Shown(), "Last login 59s ago");
}

}  // namespace
}  // namespace quellmor

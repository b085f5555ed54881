/*
 * Follows roulette wins in both directions: a win raised by the roulette goes out on the game's
 * channel, and payloads heard on that channel become notices that are shown one after another.
 * Build adds the controller, opens the fake service and takes away what the opening sent, so the
 * tests look at their own traffic only. They then feed JSON payloads, step frames and read the
 * texts of the notices that are active.
 */
#include "economy/roulette/RouletteController.h"
#include "economy/roulette/RouletteScreen.h"
#include "online/cards/FakeGameService.h"
#include "online/cards/PlayerInfo.h"
#include "online/notifications/GlobalNotificationsController.h"
#include "online/notifications/GlobalNotificationsScreen.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

class GlobalNotificationsTest : public ScreenTest {
protected:
    // The roulette has to exist before Build, which hands it to the notifications. The name set
    // here is the one a published win carries.
    GlobalNotificationsTest() {
        state.characterName = "Hero1";
        roulette = &AddRouletteScreen(Root(), Rules());
    }

    // The settings come as a pointer because null means that there is no game service. The result
    // of the last call is dropped on purpose: it clears the list of sent messages.
    void Build(const GameServiceApiSettings* settings) {
        notifications = &AddGlobalNotifications(Root(), Rules(), *roulette, service.api, settings, "");
        Frame();
        service.Open();
        service.Sent();
    }

    void HearWin(const std::string& payload) { service.HearOnChannel("quellmor-channel", payload); }

    /// The texts of the notices on show, without their markup.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // Spent notices stay in the pool as inactive children, so every child is visited and only
        // the active ones count.
        const Object& notices = notifications->textNotificationPool->Owner();
        for (std::size_t i = 0; i < notices.ChildCount(); ++i) {
            const Object& notice = notices.Child(i);
            if (notice.ActiveInScene())
                shown.push_back(RichText::Strip(notice.Require<TextNotification>().text->Text()));
        }
        return shown;
    }

    FakeGameService service{*this, Root(), playFab, configuration};
    RouletteController* roulette = nullptr;
    GlobalNotificationsController* notifications = nullptr;
};

TEST_F(GlobalNotificationsTest, AGemWinIsToldToEveryoneOnTheGamesChannel) {
    Build(&service.settings);
    roulette->onGemsWon.Raise(1500);
    const std::vector<Json> published = service.Sent("PublishChannelMessageRequest");
    ASSERT_EQ(published.size(), 1u);
    // The whole text is compared, so the order of the keys counts too. In the payload, "0" holds
    // the gems and "1" the winner's name.
    EXPECT_EQ(published[0].Text(), R"({"channel":"quellmor-channel","payload":{"type":0,"0":1500,"1":"Hero1"},)"
                                   R"("broadcastOption":0,)"
                                   R"("type":"com.dorvanse.gameservice.dto.PublishChannelMessageRequest"})");
}

TEST_F(GlobalNotificationsTest, WinsShowOneAtATimeInTheOrderTheyCame) {
    Build(&service.settings);
    HearWin(R"({"type":0,"0":1500,"1":"Ann"})");
    // A type written as the text "0" is taken like the number 0.
    HearWin(R"({"type":"0","0":20,"1":"Bo"})");
    HearWin(R"({"type":0,"0":7,"1":"Cy"})");
    EXPECT_THAT(Shown(), ElementsAre("Ann won 1500 gems at the roulette!"));
    // Three wins were heard and one is on show. The one on show is not counted as waiting, which
    // leaves 2.
    EXPECT_EQ(notifications->WaitingCount(), 2u);
    // Four seconds outlast one notice but not two, so each run moves the queue on by exactly one.
    Run(4);
    EXPECT_THAT(Shown(), ElementsAre("Bo won 20 gems at the roulette!"));
    Run(4);
    EXPECT_THAT(Shown(), ElementsAre("Cy won 7 gems at the roulette!"));
    Run(4);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_FALSE(notifications->HasActiveNotification());
}

TEST_F(GlobalNotificationsTest, WinsHandOverThroughLongFrames) {
    Build(&service.settings);
    HearWin(R"({"type":0,"0":1500,"1":"Ann"})");
    HearWin(R"({"type":0,"0":20,"1":"Bo"})");
    // Frames of every length up to the longest the game runs, as when it was busy between two frames.
    std::vector<std::string> seen;
    // The lengths go round in a pattern: frames 0 to 4 last one step, two steps, the longest
    // frame, one step and two steps. A text is noted only when it differs from the last one noted,
    // so a notice that came back, or two that stayed up together, would add entries and fail the
    // check.
    for (int frame = 0; frame < 200; ++frame) {
        Frame(frame % 5 == 2 ? Time::LongestFrame : Time::FixedSeconds * (1 + frame % 3));
        for (const std::string& shown : Shown())
            if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    }
    EXPECT_THAT(seen, ElementsAre("Ann won 1500 gems at the roulette!", "Bo won 20 gems at the roulette!"));
    EXPECT_FALSE(notifications->HasActiveNotification());
}

TEST_F(GlobalNotificationsTest, OnlyAWholeRouletteWinShowsAndItsNameIsPlainText) {
    Build(&service.settings);
    // In turn: another type, no gems, no name, a type that is not a number, no type at all, and a
    // payload that is JSON null.
    for (const char* ignored : {R"({"type":2,"0":5,"1":"Ann"})", R"({"type":0,"1":"Ann"})", R"({"type":0,"0":5})",
                                R"({"type":"zero","0":5,"1":"Ann"})", R"({"0":5,"1":"Ann"})", "null"})
        HearWin(ignored);
    EXPECT_THAT(Shown(), IsEmpty());

    HearWin(R"({"type":0,"0":5,"1":"<color=#FF0000>Ann</color>"})");
    // Shown strips markup, so tags that were taken as markup would be gone from this text. They
    // are still here, which means the name was escaped.
    EXPECT_THAT(Shown(), ElementsAre("<color=#FF0000>Ann</color> won 5 gems at the roulette!"));
    Run(4);

    // Another game may send a name of any length; the notice shows its start.
    HearWin(R"({"type":0,"0":5,"1":")" + std::string(200000, 'W') + R"("})");
    // The ellipsis takes one place, so the cut name is ShownNameLength characters long in all.
    EXPECT_THAT(Shown(), ElementsAre(std::string(ShownNameLength - 1, 'W') + "… won 5 gems at the roulette!"));
}

TEST_F(GlobalNotificationsTest, WithoutAGameServiceItLeavesTheScene) {
    Build(nullptr);
    roulette->onGemsWon.Raise(1500);
    HearWin(R"({"type":0,"0":1500,"1":"Ann"})");
    Frame();
    EXPECT_THAT(service.Sent("PublishChannelMessageRequest"), IsEmpty());
    // The scene is searched because the notifications pointer may no longer lead to a live
    // component.
    EXPECT_EQ(GetScene().Find<GlobalNotificationsController>(), nullptr);
}

}  // namespace
}  // namespace quellmor

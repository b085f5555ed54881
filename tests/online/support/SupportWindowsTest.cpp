/*
 * Exercises the feedback, FAQ, news and rating windows in a launched game, with the PlayFab
 * replies given by hand and time moved on only by running the game. A test launches from a saved
 * record, finds a window's controller in the scene, acts on it as a player would, and then checks
 * widgets, recorded errors, pending requests or the saved state. Order matters: a reply can be
 * given only after the step that sends its request, and windows need some run time to open, close
 * or fill. A scene reload replaces the controllers, so they must be found again afterwards.
 */
#include "core/events/EventHubs.h"
#include "economy/offline/OfflineRewardController.h"
#include "economy/rewards/RewardsController.h"
#include "online/OnlineTest.h"
#include "online/support/SupportScreens.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

struct SupportWindowsTest : OnlineTest {
    /// Far enough on for the rate window, and with no time away to claim first.
    static constexpr const char* Rater = R"({"playerClass": 1, "stage": 50, "balanceGems": 10})";

    template <class Window>
    Window& Find() const {
        return game.GetScene().Require<Window>();
    }

    /// Launches and takes the time away, which is the first window of every launch here.
    void LaunchPast(const std::string& record) {
        LaunchWith(record);
        Find<OfflineRewardController>().Close();
        game.Run(1);
    }

    /// Launches again over what the last run saved.
    void Relaunch() {
        // The login and title data replies are given here because a reloaded scene starts its
        // launch from the beginning. The offline window is closed only if it is open, so a launch
        // without one passes too.
        game.Run(6);
        game.engine.ReloadScene();
        game.Frame();
        Launch().LoginQuest();
        playFab.Answer<LoginWithCustomIdRequest>();
        playFab.Answer<GetTitleDataRequest>();
        game.Run(2);
        if (Find<OfflineRewardController>().IsOpen()) Find<OfflineRewardController>().Close();
        game.Run(1);
    }
};

TEST_F(SupportWindowsTest, FeedbackKeepsToItsLimitsAndGoesToTheReporterAndTheService) {
    LaunchWith(Save);
    auto& feedback = Find<CommunityController>();
    feedback.Open();
    feedback.title->SetText(std::string(70, 'a'));
    EXPECT_EQ(feedback.title->Text(), std::string(60, 'a'));
    EXPECT_EQ(feedback.limitViews[0]->Text(), "60/60");
    // The limit is in characters, and the white space at the ends does not count.
    feedback.body->SetText("  Меч пропал  ");
    // Three letters, a space and six letters make 10. Counting UTF-8 bytes would give 19, and
    // counting the outer spaces 14.
    EXPECT_EQ(feedback.limitViews[1]->Text(), "10/500");

    // The title still holds its 60 letters, so the first refusal is about the body alone. In the
    // second both fields are blank and only the subject is reported, which shows that the title is
    // checked first and that one attempt gives one error.
    feedback.body->SetText(" \t ");
    feedback.SubmitFeedback();
    feedback.title->SetText(" ");
    feedback.SubmitFeedback();
    EXPECT_THAT(errors, ElementsAre("Please write a message", "Please enter a subject"));
    EXPECT_EQ(playFab.Waiting<WritePlayerEventRequest>(), 0);

    feedback.title->SetText(" Lost sword ");
    feedback.body->SetText(" It vanished ");
    feedback.SubmitFeedback();
    // An assertion that ends the test, because the lines below index the first entry.
    ASSERT_EQ(crashReporter.feedback.size(), 1U);
    EXPECT_EQ(crashReporter.feedback[0].contact, "PLAYER1");
    EXPECT_EQ(crashReporter.feedback[0].name, "Lost sword");
    EXPECT_EQ(crashReporter.feedback[0].comment, "It vanished");
    EXPECT_EQ(playFab.Answer<WritePlayerEventRequest>().Body,
              (Json::Object{{"title", "Lost sword"}, {"body", "It vanished"}}));
    EXPECT_EQ(feedback.title->Text(), "");
    EXPECT_FALSE(feedback.IsOpen());
}

TEST_F(SupportWindowsTest, TheFaqOpensAtTheAnswerThatATriggerAsksFor) {
    LaunchWith(Save);
    auto& faq = Find<FaqController>();
    faq.Open();
    EXPECT_EQ(faq.Selected(), &*faq.faqItems.front());
    faq.Close();
    game.Run(1);

    auto& feedback = Find<CommunityController>();
    feedback.Open();
    game.Run(1);
    // The trigger sits inside the feedback window and opens the closed FAQ at its own answer, not
    // at the first item as a plain opening does.
    feedback.Owner().GetInChildren<FaqTrigger>()->button->Click();
    ASSERT_NE(faq.Selected(), nullptr);
    EXPECT_EQ(faq.Selected()->descriptionKey, "Faq.Feedback.Answer");
    EXPECT_EQ(faq.description->Text(), content.localization.GetLocalized("Faq.Feedback.Answer"));
    // An unknown key leaves the selection where it was.
    faq.OpenAt("Faq.NoSuchAnswer");
    EXPECT_EQ(faq.Selected()->descriptionKey, "Faq.Feedback.Answer");
}

TEST_F(SupportWindowsTest, TheNewsWindowSelectsTheFirstItemOnEveryOpening) {
    LaunchWith(Save);
    auto& news = Find<NewsController>();
    news.Open();
    // The first item has text only for language 0 and the second only for language 1. The session
    // shows language 0, so the second item can be listed and selected but has no body to show.
    playFab.Answer<GetTitleNewsRequest>(
        {.News = {{"b", "2026-01-05T12:00:00.000Z", R"({"values": [{"lang": 0, "value": "Second"}]})",
                   R"({"values": [{"lang": 0, "value": "Second body"}]})"},
                  {"a", "2026-01-04T09:05:00.000Z", R"({"values": [{"lang": 1, "value": "Первая"}]})",
                   R"({"values": [{"lang": 1, "value": "Только по-русски"}]})"}}});
    game.Run(1);
    EXPECT_EQ(TextOf("news/list/item1/time"), "05/01/26 12:00");
    EXPECT_EQ(TextOf("news/list/item2/time"), "04/01/26 09:05");
    EXPECT_EQ(news.bodyView->Text(), "Second body");
    EXPECT_EQ(TextOf("news/empty"), "not shown");

    // The survey is taken after the reply, when the list items exist. It needs a named variable,
    // since a search in a temporary vector would give no usable iterator.
    const std::vector<SeenWidget> seen = SurveyWidgets(game.GetScene());
    std::ranges::find(seen, "news/list/item2", &SeenWidget::name)->widget->Owner().Require<Button>().Click();
    EXPECT_EQ(news.bodyView->Text(), "");
    news.Close();
    game.Run(1);
    news.Open();
    // The earlier reply is used again without a new request, and the selection returns from the
    // second item to the first.
    EXPECT_EQ(playFab.Waiting<GetTitleNewsRequest>(), 0);
    EXPECT_EQ(news.bodyView->Text(), "Second body");
}

TEST_F(SupportWindowsTest, TheNewsWindowTellsLoadingAFailureAndNoNewsApart) {
    LaunchWith(Save);
    auto& news = Find<NewsController>();
    // Gives the placeholder text before and after the reply. It closes the window at the end so
    // that the next call goes through a real opening.
    const auto opened = [&](auto answer) {
        news.Open();
        game.Run(1);
        const std::string loading = TextOf("news/empty");
        answer();
        game.Run(1);
        const std::string after = TextOf("news/empty");
        news.Close();
        game.Run(1);
        return std::pair(loading, after);
    };
    const std::string loading = "Looking for news…";
    EXPECT_EQ(
        opened([&] { playFab.Fail<GetTitleNewsRequest>(); }),
        std::pair(loading, std::string("Cannot reach the news just now. Open this window again a little later.")));
    errors.clear();
    // The loading text shows up again here, so a failed request is not remembered as a result.
    EXPECT_EQ(opened([&] { playFab.Answer<GetTitleNewsRequest>(); }),
              std::pair(loading, content.localization.GetLocalized("News.Empty")));
}

TEST_F(SupportWindowsTest, RatingMakesTheGiftClaimableOnceAndThenTheWindowIsGone) {
    // The address is set before the reload, so the scene that launches has it from its start.
    build.storeUrl = "https://store.example.org/quellmor";
    game.engine.ReloadScene();
    game.Frame();
    LaunchWith(Rater);
    auto& rate = Find<RateGameController>();
    EXPECT_FALSE(rate.IsOpen());
    Find<OfflineRewardController>().Close();
    // The window opens between 0.3 and 1 second after the last other window closes, not at once.
    game.Run(0.3);
    EXPECT_FALSE(rate.IsOpen());
    game.Run(0.7);
    EXPECT_TRUE(rate.IsOpen());
    EXPECT_TRUE(rate.rateButton->Active());
    EXPECT_FALSE(rate.claimButton->Active());

    rate.Rate();
    EXPECT_THAT(game.desktop.openedUrls, ElementsAre("https://store.example.org/quellmor"));
    EXPECT_EQ(state.rateGameState.status, RewardStatus::Available);
    EXPECT_TRUE(rate.claimButton->Active());
    EXPECT_FALSE(rate.rateButton->Active());

    // Not claimed yet: the next load asks again.
    Relaunch();
    // The reference taken before the relaunch belongs to a scene that is gone.
    RateGameController& again = Find<RateGameController>();
    EXPECT_TRUE(again.IsOpen());
    again.ClaimReward();
    // The second claim must change nothing: 10 gems and one gift of 100 make 110, where two gifts
    // would make 210.
    again.ClaimReward();
    EXPECT_EQ(state.balanceGems, 110);
    EXPECT_EQ(state.rateGameState.status, RewardStatus::Claimed);
    EXPECT_TRUE(RewardsController::Instance(game.GetScene()).IsOpen());
    Settings().Open();
    EXPECT_FALSE(Settings().rateButton->Active());
    game.Run(2);
    // Uses the lookup that may return null, because the controller itself leaves the scene after
    // the claim. The reference above must not be used from here on.
    EXPECT_EQ(game.GetScene().Find<RateGameController>(), nullptr);
}

TEST_F(SupportWindowsTest, TheRateWindowWaitsForTheOtherWindowsToClose) {
    // One stage short of the 50 that the rate window needs, so it cannot open during the launch.
    LaunchPast(R"({"playerClass": 1, "stage": 49})");
    auto& rate = Find<RateGameController>();
    auto& faq = Find<FaqController>();
    faq.Open();
    // The stage is written directly, so the event has to be raised by hand for the window to
    // notice it.
    state.stage = 50;
    StageEventsListener::Instance(game.GetScene()).onStageCompleted.Raise();
    game.Run(1);
    EXPECT_FALSE(rate.IsOpen());
    faq.Close();
    game.Run(0.3);
    EXPECT_FALSE(rate.IsOpen());
    game.Run(0.5);
    EXPECT_TRUE(rate.IsOpen());
}

}  // namespace
}  // namespace quellmor

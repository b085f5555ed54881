/*
 * Takes the launch through sign-in and the reading of the saved record, and checks what the player
 * sees when a step fails. Requests to the fake services wait until a test answers or fails them,
 * so each test sets the order of replies and steps the frames between them.
 */
#include "online/OnlineTest.h"
#include "online/launch/PolicyController.h"
#include "online/portals/Y8Controller.h"
#include "platform/ui/input/InputRouter.h"

namespace quellmor {
namespace {

using LaunchTest = OnlineTest;
using testing::HasSubstr;
using testing::SizeIs;

TEST_F(LaunchTest, DecliningQuitsAndIsNotRemembered) {
    auto& policy = game.GetScene().Require<PolicyController>();
    policy.DeclinePrivacy();
    EXPECT_TRUE(game.engine.QuitRequested());
    EXPECT_FALSE(policy.IsAccepted());
}

TEST_F(LaunchTest, OneOperationRunsAtATimeAndAnErrorFreesTheForm) {
    // The leading space and the trailing no-break space must both be gone from the address that is
    // sent, as the failed request shows below.
    Launch().fields.email.field->SetText(" ann@example.org\u00A0");
    Launch().fields.password.field->SetText("secret");
    Launch().LoginEmailPassword();
    Launch().LoginEmailPassword();
    Launch().LoginQuest();
    EXPECT_EQ(playFab.Waiting<LoginWithCustomIdRequest>(), 0);
    EXPECT_EQ(playFab.Waiting<LoginWithEmailAddressRequest>(), 1);

    EXPECT_EQ(
        playFab.Fail<LoginWithEmailAddressRequest>(PlayFabErrorCode::FailedLoginAttemptRateLimitExceeded).Email,
        "ann@example.org");
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("Too many")));
    // A rate limit says nothing about whether the account exists, so it must not lead to a
    // registration.
    EXPECT_EQ(playFab.Waiting<RegisterPlayFabUserRequest>(), 0);

    Launch().LoginEmailPassword();
    playFab.Answer<LoginWithEmailAddressRequest>();
    // The login has succeeded and the launch is under way, so the form stays closed to another
    // operation.
    Launch().LoginQuest();
    game.Frame();
    EXPECT_EQ(playFab.Waiting<LoginWithCustomIdRequest>(), 0);
    EXPECT_NE(state.xSollaToken, "");
}

TEST_F(LaunchTest, ALinkedAccountReadsItsOnlineRecordAndNotTheDevices) {
    // The device holds a save of its own, and the linked account's online record has to win over
    // it.
    game.preferences.SetString("GameState", Save);
    Launch().LoginQuest();
    playFab.Answer<LoginWithCustomIdRequest>(
        {.InfoResultPayload = {PlayerProfileModel{"", "Ann"}, UserAccountInfo{"", {"ann@example.org"}}}});
    playFab.Answer<GetTitleDataRequest>();
    playFab.Answer<GetUserDataRequest>(
        {.Data = {{"GameState", {R"({"stage": 30, "settings": {"language": 1}})"}}}, .DataVersion = 12});
    game.Frame();
    EXPECT_EQ(state.stage, 30);
    // The version that came with the record is kept in the state beside the data.
    EXPECT_EQ(state.dataVersion, 12u);
    EXPECT_EQ(state.characterName, "Ann");
    // The record's language setting is already in force, so the status is in Russian.
    EXPECT_THAT(TextOf("launch/status"), HasSubstr("Загрузка"));
}

TEST_F(LaunchTest, AnUnreadableRecordStopsTheLaunchAndStaysUntouched) {
    // Three ways to be unreadable: JSON cut off in the middle, an inventory item with an unknown
    // id, and a negative balance.
    for (const char* record : {R"({"playerClass": 1, "sta)",
                               R"({"playerClass": 1, "playerInventoryCollection": {"items": [{"id": "Gone"}]}})",
                               R"({"playerClass": 1, "stage": 40, "balanceGold": -5})"}) {
        LaunchWith(record);
        game.Run(10);
        // Quitting is part of the check: no save on the way out may overwrite the record.
        game.engine.Quit();
        EXPECT_THAT(TextOf("launch/reason"), HasSubstr("cannot be read"));
        EXPECT_EQ(game.preferences.GetString("GameState"), record);
        game.engine.ReloadScene();
        game.Frame();
    }
}

TEST_F(LaunchTest, AFailedReadNeverStartsAFreshGame) {
    LaunchWith("");
    // A failed read is not an empty record. Taking it for one would start a new game for a player
    // who may already have progress.
    playFab.Fail<GetUserDataRequest>();
    game.Run(3);
    EXPECT_THAT(TextOf("launch/reason"), HasSubstr("could not be loaded"));
    EXPECT_EQ(TextOf("main"), "not shown");
}

TEST_F(LaunchTest, ARefusedGoogleCodeIsRetriedOnce) {
    Launch().LoginGoogle();
    google.AnswerPrompt(SignInStatus::Success);
    // The first pass refuses the original request, the second its single retry.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.Frame();
        playFab.Fail<LoginWithGoogleAccountRequest>(PlayFabErrorCode::InvalidGoogleToken);
    }
    game.Frame();
    EXPECT_EQ(playFab.Waiting<LoginWithGoogleAccountRequest>(), 0);
    // The Google id stays stored even though the server refused the code.
    EXPECT_EQ(game.preferences.GetString("googleAccountId"), google.UserId());
}

TEST_F(LaunchTest, ACancelledGoogleSignInIsGivenFiveSecondsToComplete) {
    const auto cancel = [this] {
        Launch().LoginGoogle();
        google.AnswerPrompt(SignInStatus::Canceled);
    };
    cancel();
    // Just over the five seconds, so the first attempt has lapsed and the form accepts a second.
    game.Run(5.1);
    cancel();
    game.Run(4.9);
    // A sign-in that succeeds 4.9 seconds after the cancellation still counts and goes on to the
    // server.
    google.Authenticate(SignInInteractivity::CanPromptAlways, [](SignInStatus) {});
    google.AnswerPrompt(SignInStatus::Success);
    game.Frame();
    EXPECT_EQ(playFab.Waiting<LoginWithGoogleAccountRequest>(), 1);
}

TEST_F(LaunchTest, AnUnreachableServerIsReportedForEachPressButNotForEachRetry) {
    const auto failAfter = [this](double seconds) {
        game.Run(seconds);
        playFab.onUnreachable.Raise();
    };
    failAfter(1);
    // Six seconds in and with no press since the first report, this failure counts as a retry and
    // stays silent.
    failAfter(5);
    EXPECT_THAT(errors, SizeIs(1));
    InputRouter::Of(game.GetScene()).PointerDown({1, 1});
    failAfter(1);
    failAfter(5);
    EXPECT_THAT(errors, SizeIs(2));
    // No press came before this one; after a minute the failure is reported again.
    failAfter(60);
    EXPECT_THAT(errors, SizeIs(3));
}

TEST_F(LaunchTest, ThePortalKeepsOneDeviceIdUntilTheAccountIsDeleted) {
    auto& portal = game.GetScene().Require<Y8Controller>();
    std::vector<std::string> identities;
    portal.onIdentified.Add(portal, [&](const std::string& identity) { identities.push_back(identity); });
    y8.ready = false;
    portal.Connect();
    game.Run(1);
    EXPECT_THAT(identities, SizeIs(0));

    // The earlier Connect is still waiting and completes once the portal is ready, which gives the
    // first of the three identities.
    y8.ready = true;
    game.Run(1);
    portal.Connect();
    game.Run(1);
    Settings().DeleteAccount();
    portal.Connect();
    game.Run(1);
    ASSERT_THAT(identities, SizeIs(3));
    EXPECT_THAT(identities[0], testing::MatchesRegex(R"(Y8\[sandbox\]:[-0-9a-f]{36})"));
    EXPECT_EQ(identities[1], identities[0]);
    // Deleting the account also drops the device id, so the next connection makes a new one.
    EXPECT_NE(identities[2], identities[0]);
    EXPECT_EQ(state.characterName, "Visitor");
}

}  // namespace
}  // namespace quellmor

/*
 * Drives the settings controller inside the whole scene and checks the mixer, account linking,
 * logout and account deletion. Each test launches over the sample save before it touches the
 * controller, because the account actions need the guest sign-in that the launch performs.
 * Requests then wait in the fake account service until the test answers or fails them, so the
 * order of those calls decides what the game goes through.
 */
#include "online/OnlineTest.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

struct SettingsTest : OnlineTest {
    /// Effects, primary feature, music.
    void ExpectLevels(float effects, float primaryFeature, float music) const {
        const std::vector levels{game.mixer.Level("fxVol"), game.mixer.Level("primaryFeatureVolume"),
                                 game.mixer.Level("musicVol")};
        EXPECT_THAT(levels,
                    ElementsAre(FloatNear(effects, 1e-3), FloatNear(primaryFeature, 1e-3), FloatNear(music, 1e-3)));
    }

    void Link(const char* email, const char* password) const {
        Settings().fields.email.field->SetText(email);
        Settings().fields.password.field->SetText(password);
        Settings().LinkEmailAccount();
    }
};

TEST_F(SettingsTest, TheMixerFollowsTheVolumesAndComesBackFromMuting) {
    // Before the save is read the three channels share one level. The launch then turns the
    // effects volume of 0.75 into 10 and the music volume of 0.25 into -40.
    ExpectLevels(-27.2f, -27.2f, -27.2f);
    LaunchWith(Save);
    ExpectLevels(10, 10, -40);

    // Unmuting the primary feature lowers effects by 1.5 and music by 2, while the feature itself
    // stays at 10.
    Settings().MutePrimaryFeatureSound(false);
    ExpectLevels(8.5f, 10, -42);
    // The returned levels are those of the moment, 8.5, 10 and -42, so unmuting must bring back
    // these and not the levels of the save.
    const SoundLevels before = Settings().MuteSounds();
    ExpectLevels(-80, -80, -80);
    Settings().UnMuteSounds(before);
    ExpectLevels(8.5f, 10, -42);
    Settings().MutePrimaryFeatureSound(true);

    game.engine.ReloadScene();
    game.Frame();
    ExpectLevels(10, 10, -40);
}

TEST_F(SettingsTest, LinkingAnAddressStoresTheGameOnlineAtOnce) {
    LaunchWith(Save);
    // One call with an empty address and a blank password reports two errors, and a space does not
    // count as a password.
    Link("", " ");
    EXPECT_THAT(errors, testing::SizeIs(2));

    Link("taken@example.org", "secret");
    playFab.Fail<AddUsernamePasswordRequest>(PlayFabErrorCode::EmailAddressNotAvailable);
    EXPECT_THAT(game.TakeLog(Log::Level::Info),
                testing::Contains(HasSubstr("Player tried to link account. PlayFabId=PLAYER1")));
    EXPECT_EQ(state.linkedEmail, "");

    Link("ann@example.org", "secret");
    // The test runs no frame of its own between these two answers, so the upload with stage 7 must
    // already be waiting once the link is answered.
    playFab.Answer<AddUsernamePasswordRequest>();
    EXPECT_THAT(playFab.Answer<UpdateUserDataRequest>().Data["GameState"], HasSubstr(R"("stage":7)"));
    EXPECT_EQ(game.credentials.Get("password"), "secret");
}

TEST_F(SettingsTest, ALinkCutShortBeforeTheFirstOnlineSaveKeepsTheGameForThatAccountOnly) {
    LaunchWith(Save);
    Link("ann@example.org", "secret");
    // The link fails here, yet the sign-ins below report its address on the account, as when the
    // service did the work but its answer was lost.
    playFab.Fail<AddUsernamePasswordRequest>();

    // The order matters: PLAYER2 must get a new game at stage 1, and the kept game must survive
    // that sign-in to come back at stage 7 for PLAYER1, who began the link.
    for (const auto& [player, stage] : {std::pair{"PLAYER2", 1}, {"PLAYER1", 7}}) {
        // What the last launch asked for its granted batches.
        while (playFab.Waiting<GetUserDataRequest>() > 0) playFab.Answer<GetUserDataRequest>();
        game.engine.ReloadScene();
        game.Frame();
        playFab.playerId = player;
        Launch().LoginQuest();
        playFab.Answer<LoginWithCustomIdRequest>(
            {.InfoResultPayload = {std::nullopt, UserAccountInfo{player, {"ann@example.org"}}}});
        playFab.Answer<GetTitleDataRequest>();
        playFab.Answer<GetUserDataRequest>();
        EXPECT_EQ(state.stage, stage) << player;
    }
}

TEST_F(SettingsTest, ARefusedLinkSaysWhy) {
    LaunchWith(Save);
    Link("ann@example.org", "secret");
    playFab.Fail<AddUsernamePasswordRequest>(PlayFabErrorCode::AccountAlreadyLinked);
    Settings().LinkGoogleAccount();
    // The prompt's answer travels through the engine's replies, so a frame has to run before there
    // is a link request to fail.
    google.AnswerPrompt(SignInStatus::Success);
    game.Frame();
    playFab.Fail<LinkGoogleAccountRequest>(PlayFabErrorCode::LinkedAccountAlreadyClaimed);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("already has"), HasSubstr("another player")));
}

TEST_F(SettingsTest, LogoutWipesTheDeviceOnlyOnceTheAccountHasTheGame) {
    LaunchWith(Save);
    game.credentials.Set("password", "secret");
    Settings().Logout();
    // A second logout while the first still waits must not double anything: the one failure below
    // gives exactly one error.
    Settings().Logout();
    playFab.Fail<UpdateUserDataRequest>();
    game.Frame();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("still signed in")));
    EXPECT_EQ(state.stage, 7);
    EXPECT_TRUE(game.preferences.HasKey("GameState"));

    Settings().Logout();
    playFab.Answer<UpdateUserDataRequest>();
    // Neither quitting nor ten more seconds may upload the emptied state, which would replace the
    // game just stored.
    game.engine.Quit();
    game.Run(10);
    EXPECT_EQ(playFab.Waiting<UpdateUserDataRequest>(), 0);
    EXPECT_FALSE(game.preferences.HasKey("GameState"));
    EXPECT_EQ(game.credentials.Get("password"), std::nullopt);
    EXPECT_EQ(playFab.PlayFabId(), "");
    EXPECT_EQ(state.offlineRewardsTimeSec, 0);
}

TEST_F(SettingsTest, AFailedDeletionKeepsEverythingAndCanBeTriedAgain) {
    LaunchWith(Save);
    Settings().DeleteAccount();
    Settings().DeleteAccount();
    EXPECT_EQ(playFab.Fail<DeletePlayerRequest>().PlayFabId, "PLAYER1");
    game.Frame();
    EXPECT_EQ(state.stage, 7);
    EXPECT_TRUE(game.preferences.HasKey("GameState"));

    Settings().DeleteAccount();
    // A count of 1 shows two things: the repeated call above queued no second request, and the
    // failure made room for a new one.
    EXPECT_EQ(playFab.Waiting<DeletePlayerRequest>(), 1);
}

}  // namespace
}  // namespace quellmor

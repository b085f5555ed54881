/*
 * Checks when the game state is written, where to, and what happens if a write fails. Requests
 * mark a save as pending, and a check at a fixed interval of real time carries it out; pause and
 * quit write at once. A player without a linked address is saved in the local preferences, a
 * linked one in the online account. The tests hold online writes open and answer or fail them by
 * hand, oldest first, to control what is in flight. The last test kills real processes in the
 * middle of saving.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

using Write = UpdateUserDataRequest;
using testing::ElementsAre;
using testing::Pair;

class SaveLoopTest : public GameTest {
protected:
    void RunToNextCheck() { Run(Rules().saveStateIntervalSec); }
    void LoadLinkedAccount() {
        state.linkedEmail = "ida@example.org";
        Load();
    }
    GameStateDto SavedLocally() { return GameStateDto::Parse(preferences.GetString("GameState")); }
    static std::int64_t GoldIn(const Write& write) {
        return GameStateDto::Parse(write.Data.at("GameState")).balanceGold;
    }
};

TEST_F(SaveLoopTest, RequestsAreBatchedIntoOneWriteAtTheNextCheckOfRealTime) {
    std::vector<std::int64_t> stamps;
    // Notes the stamp at each update event, so the number of stamps is the number of saves.
    Rules().onGameStateUpdated.Add(Root(), [&] { stamps.push_back(state.updateTime); });
    // An address of white space counts as not linked, so the state must go to the device and not
    // online.
    state.linkedEmail = " ";
    // Doubled game speed must not bring the check forward, since the interval is measured in real
    // time.
    engine.time.scale = 2;
    Load();
    for (int i = 0; i < 10; ++i) Rules().AwardGold(1, true, true, true);
    EXPECT_FALSE(preferences.HasKey("GameState"));

    RunToNextCheck();
    const std::int64_t written = clock.Now();
    RunToNextCheck();

    // Ten requests and two checks give a single write; the second check finds nothing pending.
    EXPECT_THAT(stamps, ElementsAre(written));
    EXPECT_EQ(SavedLocally().updateTime, written);
    EXPECT_EQ(SavedLocally().balanceGold, 10);
    EXPECT_EQ(playFab.Waiting<Write>(), 0);
}

TEST_F(SaveLoopTest, PauseAndQuitWriteWithoutBeingAsked) {
    Load();
    // A load leaves a save pending. Letting the check finish it first means that the writes below
    // come from pause and quit.
    RunToNextCheck();
    state.balanceGold = 1;
    engine.onPause.Raise(true);
    state.balanceGold = 2;
    // Coming back from a pause does not write, so the device still holds 1.
    engine.onPause.Raise(false);
    EXPECT_EQ(SavedLocally().balanceGold, 1);
    engine.Quit();
    EXPECT_EQ(SavedLocally().balanceGold, 2);
}

TEST_F(SaveLoopTest, NothingIsWrittenOrStampedUntilTheGameIsLoaded) {
    state.playerClass = PlayerClass::Archer;
    state.updateTime = 1234;
    // Reporting the end of loading is not enough to open saving when no state was loaded.
    Rules().OnGameLoadingCompleted();
    Rules().SaveGameState();
    // An optional tells a refusal, which is expected here, from a callback that was never called.
    std::optional<bool> saved;
    Rules().SaveGameStateToAccount([&](bool result) { saved = result; });
    RunToNextCheck();
    engine.onPause.Raise(true);
    engine.Quit();

    EXPECT_EQ(saved, false);
    EXPECT_FALSE(preferences.HasKey("GameState"));
    EXPECT_EQ(playFab.Waiting<Write>(), 0);
    EXPECT_EQ(state.updateTime, 1234);
}

TEST_F(SaveLoopTest, NothingIsWrittenOnceStopped) {
    LoadLinkedAccount();
    RunToNextCheck();
    Rules().StopSaving();
    // This write was already on its way when saving stopped. Its answer must no longer change the
    // state, so dataVersion stays 0 instead of becoming 9.
    playFab.Answer<Write>({9});
    Rules().SaveGameState();
    RunToNextCheck();
    engine.Quit();

    EXPECT_EQ(playFab.Waiting<Write>(), 0);
    EXPECT_EQ(state.dataVersion, 0);
}

// StopSaving is not called here: the wiped state itself must keep the check and the quit from
// overwriting a save with an empty player.
TEST_F(SaveLoopTest, AWipedStateIsNeverWrittenEvenIfNobodyStoppedTheLoop) {
    Load();
    state.Reset();
    RunToNextCheck();
    engine.Quit();
    EXPECT_FALSE(preferences.HasKey("GameState"));
}

TEST_F(SaveLoopTest, AGuestsExtraEntryGoesAloneToTheAccountOnceTheStateIsOnTheDevice) {
    const TemporaryFolder folder;
    // The parent folder does not exist yet, so writing the file fails until the test creates it.
    const auto file = folder.Path() / "missing" / "preferences.json";
    preferences = Preferences(file);
    Load();
    Rules().SaveGameState({"GrantItems", "marks"});
    // The entry waits for the local save. Sent earlier, it could mark something as done that the
    // device has not stored.
    EXPECT_EQ(playFab.Waiting<Write>(), 0);

    std::filesystem::create_directory(file.parent_path());
    RunToNextCheck();
    EXPECT_TRUE(Preferences(file).HasKey("GameState"));
    // For a guest the account receives the entry without the game state, and the entry is not kept
    // on the device.
    EXPECT_THAT(playFab.Answer<Write>().Data, ElementsAre(Pair("GrantItems", "marks")));
    Rules().SaveGameState();
    RunToNextCheck();
    EXPECT_EQ(playFab.Waiting<Write>(), 0);
    EXPECT_FALSE(Preferences(file).HasKey("GrantItems"));
}

TEST_F(SaveLoopTest, AnExtraEntryIsWrittenAtOnceAndOnlyUntilAWriteOfItsLatestValueSucceeds) {
    LoadLinkedAccount();
    RunToNextCheck();
    while (playFab.Waiting<Write>() > 0) playFab.Answer<Write>();

    // Both are sent at once, the second while the first is still in flight.
    Rules().SaveGameState({"GrantItems", "first"});
    Rules().SaveGameState({"GrantItems", "second"});
    // Success of the first write must not clear the entry, because its value is now "second". That
    // one fails, so the next check sends it again.
    EXPECT_EQ(playFab.Answer<Write>().Data.at("GrantItems"), "first");
    EXPECT_EQ(playFab.Fail<Write>().Data.at("GrantItems"), "second");
    RunToNextCheck();
    EXPECT_EQ(playFab.Answer<Write>({3}).Data.at("GrantItems"), "second");
    EXPECT_EQ(state.dataVersion, 3);

    // Whatever the operator writes to the entry from now on stays.
    Rules().SaveGameState();
    RunToNextCheck();
    EXPECT_THAT(playFab.Answer<Write>().Data, ElementsAre(Pair("GameState", testing::_)));
}

TEST_F(SaveLoopTest, AFailedOnlineWriteIsTriedAgainWithTheNewerState) {
    LoadLinkedAccount();
    RunToNextCheck();
    playFab.Fail<Write>();
    // The retry takes the state as it is at the time of the check, not a copy of what failed, so
    // it carries 5.
    state.balanceGold = 5;
    RunToNextCheck();
    EXPECT_EQ(GoldIn(playFab.Answer<Write>()), 5);
    RunToNextCheck();
    EXPECT_EQ(playFab.Waiting<Write>(), 0);
    EXPECT_FALSE(preferences.HasKey("GameState"));
}

TEST_F(SaveLoopTest, WritesDoNotPileUpBehindASlowOneButQuitDoesNotWait) {
    LoadLinkedAccount();
    RunToNextCheck();
    Rules().AwardGold(5, true, true, true);
    RunToNextCheck();
    // The second check falls while a write is open, so it sends nothing and leaves the newer gold
    // pending.
    EXPECT_EQ(playFab.Waiting<Write>(), 1);

    EXPECT_EQ(GoldIn(playFab.Answer<Write>()), 0);
    RunToNextCheck();
    state.balanceGold = 6;
    // Quit is the last chance to save, so it sends 6 although the write with 5 is still
    // unanswered.
    engine.Quit();
    EXPECT_EQ(GoldIn(playFab.Answer<Write>()), 5);
    EXPECT_EQ(GoldIn(playFab.Answer<Write>()), 6);
}

TEST_F(SaveLoopTest, AnUnlinkedPlayerCanBeWrittenToTheAccountAndHearsTheResult) {
    Load();
    state.balanceGold = 5;
    std::vector<bool> results;
    // Two calls in a row give two separate writes, and each callback hears the result of its own.
    for (int i = 0; i < 2; ++i) Rules().SaveGameStateToAccount([&](bool saved) { results.push_back(saved); });
    playFab.Fail<Write>();
    EXPECT_EQ(GoldIn(playFab.Answer<Write>()), 5);
    EXPECT_THAT(results, ElementsAre(false, true));

    // Writing to the account does not stand in for the local save of an unlinked player, which
    // still follows at the next check.
    RunToNextCheck();
    EXPECT_EQ(SavedLocally().balanceGold, 5);
}

TEST_F(SaveLoopTest, AReloadedSceneIgnoresOldAnswersAndWaitsForTheNextLoad) {
    LoadLinkedAccount();
    RunToNextCheck();
    engine.ReloadScene();
    Frame();
    // The write belongs to the scene before the reload, so its answer must not set dataVersion.
    // Quit writes nothing either, as the new scene has not loaded.
    playFab.Answer<Write>({9});
    engine.Quit();
    EXPECT_EQ(state.dataVersion, 0);
    EXPECT_EQ(playFab.Waiting<Write>(), 0);
}

TEST_F(SaveLoopTest, AFailedLocalWriteStaysPending) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "missing" / "preferences.json";
    preferences = Preferences(file);
    Load();
    RunToNextCheck();
    EXPECT_TRUE(Rules().SavePending());

    std::filesystem::create_directory(file.parent_path());
    RunToNextCheck();
    EXPECT_FALSE(Rules().SavePending());
    EXPECT_TRUE(Preferences(file).HasKey("GameState"));
}

TEST_F(SaveLoopTest, AProcessKilledWhileSavingAlwaysLeavesARecordThatLoads) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    preferences = Preferences(file);
    Load();
    // A hundred items make the record longer, which gives the kill a better chance to fall inside
    // a write.
    for (int i = 0; i < 100; ++i) Give("Sword");
    engine.onPause.Raise(true);

    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ends the child after 20 seconds should the parent not get to kill it.
            alarm(20);
            close(STDERR_FILENO);
            // The write end is closed after the first save. Later rounds call close with -1, which
            // fails without effect.
            for (;; close(std::exchange(ready[1], -1))) {
                // The balances are equal in each state the child saves, so a record mixed from two
                // saves would show.
                state.balanceGems = ++state.balanceGold;
                engine.onPause.Raise(true);
            }
        }
        // The pipe closes when the child has saved once and is saving again.
        close(ready[1]);
        char unused = 0;
        EXPECT_EQ(read(ready[0], &unused, 1), 0);
        close(ready[0]);
        // A random delay of up to 10 ms moves the kill to a different point of the save in each
        // round.
        std::this_thread::sleep_for(std::chrono::microseconds(engine.random.Next(10'000)));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so nothing touches the file while it is read.
        waitpid(child, nullptr, 0);

        const std::int64_t goldBefore = state.balanceGold;
        preferences = Preferences(file);
        state.Load(SavedLocally(), configuration);
        // The child started from the parent's balance and finished at least one save, so the
        // loaded gold must be higher.
        ASSERT_GT(state.balanceGold, goldBefore);
        ASSERT_EQ(state.balanceGems, state.balanceGold);
        ASSERT_EQ(Bag().items.size(), 100);
    }
}

}  // namespace
}  // namespace quellmor

/*
 * Checks what the game keeps on the player's device and what it shows there: preferences, the data
 * folder and local notifications. The preferences tests save through one object and read through a
 * new one, so values really pass through the disk, and they damage the file in between to see
 * which copy survives. The notification tests schedule against the test clock and run the game
 * past the due times.
 */
#include <csignal>
#include <functional>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/device/DataFolder.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct PreferencesTest : testing::Test {
    // Each call loads the file anew and saves once, so two calls leave the newer value in the file
    // and the older one in the copy.
    void Store(const std::string& value) const {
        Preferences preferences(file);
        preferences.SetString("key", value);
        preferences.Save();
    }
    std::string Stored() const { return Preferences(file).GetString("key", "nothing"); }

    // Must stay above the path, which is built from it.
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, NumbersComeBackAsTheyWereSaved) {
    Preferences written(file);
    written.SetInt("int", -3);
    written.SetFloat("float", 0.33f);
    written.Save();

    const Preferences read(file);
    EXPECT_EQ(read.GetInt("int"), -3);
    // Compared exactly: the text in the file has to carry enough digits to give back the same
    // float.
    EXPECT_EQ(read.GetFloat("float"), 0.33f);
    EXPECT_EQ(read.GetFloat("missing", 0.5f), 0.5f);
}

TEST_F(PreferencesTest, AWriteCutShortLeavesTheEarlierOnesWhole) {
    Store("earlier");
    const auto dieWhileWriting = [this] {
        // A file may grow to 4096 bytes here, so writing 100,000 characters raises SIGXFSZ and
        // kills the process partway. The exit check runs this in a child process, which keeps the
        // limit and the death away from the other tests.
        const rlimit oneBlock{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &oneBlock);
        Store(std::string(100'000, 'x'));
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Stored(), "earlier");
}

TEST_F(PreferencesTest, ADamagedFileFallsBackToThePreviousCopyAndNeverReplacesIt) {
    Store("first");
    Store("second");
    // A cut-off text, bytes that are not text, and no file at all. The second has a zero byte
    // inside, so its length of 9 is given, or the string would end there.
    const std::function<void()> damages[] = {
        [this] { ReplaceFile(file, "{\"key\": \"sec"); },
        [this] { ReplaceFile(file, std::string("\x89\0\xff{\"key\"", 9)); },
        [this] { std::filesystem::remove(file); },
    };
    for (const auto& damage : damages) {
        damage();
        EXPECT_EQ(Stored(), "first");
        // Saves over the damaged file. The copy must still hold "first" afterwards, because the
        // next round damages the file again and expects that value.
        Store("third");
    }
}

// Starting empty instead would let the next save overwrite what is left of the player's data.
TEST_F(PreferencesTest, DamagedWithNoCopyIsRefusedNotReset) {
    ReplaceFile(file, "junk");
    EXPECT_THAT([this] { Stored(); }, ThrowsMessage<std::runtime_error>(HasSubstr("is damaged")));
}

TEST_F(PreferencesTest, AWipeLeavesNothingToComeBack) {
    Store("first");
    Store("second");
    Preferences preferences(file);
    preferences.DeleteAll();
    preferences.Save();
    // With the main file gone, a copy that outlived the wipe would bring "first" back.
    std::filesystem::remove(file);
    EXPECT_EQ(Stored(), "nothing");
}

TEST(DataFolderTest, AdmitsOneGameAtATimeAndKeepsItsDeviceId) {
    const TemporaryFolder base;
    std::string id;
    {
        // Holds the folder until the end of this block. A second holder is refused meanwhile, and
        // the lines after the block can open it again.
        const DataFolder first(base.Path() / "a");
        id = first.DeviceId();
        EXPECT_THAT([&] { DataFolder(base.Path() / "a"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The id stays with the folder and not with the machine, so another folder gets another id.
    EXPECT_EQ(DataFolder(base.Path() / "a").DeviceId(), id);
    EXPECT_NE(DataFolder(base.Path() / "b").DeviceId(), id);
}

TEST(LocalNotificationsTest, OnlyTheLatestOfAnIdIsShownAndOnlyOnce) {
    TestEngine game;
    const std::int64_t now = game.clock.Now();
    game.engine.notifications.RegisterChannel({.id = "rewards"});
    game.engine.notifications.RegisterChannel({.id = "wheel"});
    game.engine.notifications.Schedule("rewards", 0, {"Old", "text", now + 500});
    // Takes the place of the one above, which has the same channel and id. Times are in
    // milliseconds, so "Old" would have shown within the first second run below.
    game.engine.notifications.Schedule("rewards", 0, {"Chest", "It is full", now + 2000});
    game.engine.notifications.Schedule("wheel", 0, {"Cancelled", "text", now + 500});
    // Cancels by channel and id together, so the chest under the same id 0 on the other channel
    // stays.
    game.engine.notifications.Cancel("wheel", 0);
    game.Run(1);
    EXPECT_THAT(game.desktop.notifications, testing::IsEmpty());
    game.Run(2);
    EXPECT_THAT(game.desktop.notifications, testing::ElementsAre("Chest: It is full"));
}

TEST(LocalNotificationsTest, ANotificationGoesOutOnlyOnARegisteredChannelThatShowsAnything) {
    TestEngine game;
    LocalNotifications& notifications = game.engine.notifications;
    const std::int64_t now = game.clock.Now();
    std::vector<std::string> received;
    Object& listener = game.Root().AddChild("listener");
    notifications.onNotificationReceived.Add(listener, [&](const ReceivedNotification& notification) {
        received.push_back(notification.channel + "/" + std::to_string(notification.id));
        // A listener may send the next one from here.
        if (notification.id == 1) notifications.Schedule("rewards", 2, {"Again", "text", now + 5000});
    });
    // Dropped with a warning, not held back: registering the channel below does not revive it.
    notifications.Schedule("rewards", 0, {"Lost", "no channel yet", now + 500});
    EXPECT_EQ(notifications.Find("rewards", 0), nullptr);
    EXPECT_THAT(game.TakeLog(Log::Level::Warning), testing::ElementsAre(HasSubstr("No channel rewards")));

    notifications.RegisterChannel({.id = "rewards", .name = "Rewards"});
    // A channel of no importance is accepted, but its notifications reach neither the desktop nor
    // the listener.
    notifications.RegisterChannel({.id = "quiet", .importance = NotificationImportance::None});
    notifications.Schedule("rewards", 1, {"Chest", "It is full", now + 500});
    notifications.Schedule("quiet", 1, {"Hush", "text", now + 500});
    game.Run(1);
    EXPECT_THAT(game.desktop.notifications, testing::ElementsAre("Chest: It is full"));
    EXPECT_THAT(game.desktop.notificationChannels, testing::ElementsAre("rewards"));
    EXPECT_THAT(received, testing::ElementsAre("rewards/1"));
    EXPECT_EQ(notifications.Find("quiet", 1), nullptr);
    // Scheduled by the listener during delivery. It is due after 5 seconds and only 1 has passed,
    // so it must still be waiting.
    ASSERT_NE(notifications.Find("rewards", 2), nullptr);
    EXPECT_EQ(notifications.FindChannel("rewards")->name, "Rewards");
}

}  // namespace
}  // namespace quellmor

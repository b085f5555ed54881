/*
 * Checks the device reminder that tells the player when the hero's offline pack is full. Each
 * start registers the channel and schedules the reminder one offline cap ahead, under a fixed id,
 * so that it replaces the one from the start before.
 */
#include <gmock/gmock.h>

#include "core/CoreComponents.h"
#include "economy/offline/OfflineRewardsNotificationController.h"
#include "support/GameTest.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

// Eight hours in milliseconds. The setting is in seconds, so it is divided by 1000 there, giving
// 28,800.
constexpr std::int64_t Cap = 28'800'000;

class OfflineRewardsNotificationTest : public GameTest {
protected:
    OfflineRewardsNotificationTest() {
        configuration.offlineTimeRangeSec = {60, Cap / 1000};
        localization = OwnContent().localization;
        Start();
    }

    /// A launch on the same device, whose scheduled notifications outlive the game.
    void Start() {
        // The scene is new on every call, while the engine and its notifications stay, which is
        // what lets the second start find the first reminder.
        engine.LoadScene([this](Object& root) {
            AddCoreComponents(root.AddChild("core"), configuration, state, localization, playFab);
        });
        Spawn<OfflineRewardsNotificationController>();
        Load();
    }
    // Null when nothing is scheduled under the id, so tests check it before reading a field.
    const LocalNotification* Reminder() const {
        return engine.notifications.Find("offline_rewards_channel_id",
                                         OfflineRewardsNotificationController::NotificationId);
    }
};

TEST_F(OfflineRewardsNotificationTest, EachStartRegistersTheChannelAndMovesTheReminderToOneCapFromNow) {
    const NotificationChannel* channel = engine.notifications.FindChannel("offline_rewards_channel_id");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->name, "Offline rewards");
    EXPECT_EQ(channel->description, "Generic notifications");
    EXPECT_EQ(channel->importance, NotificationImportance::Default);
    EXPECT_EQ(channel->lockScreenVisibility, LockScreenVisibility::Private);
    EXPECT_FALSE(channel->canBypassDoNotDisturb || channel->canShowBadge || channel->enableLights ||
                 channel->enableVibration);
    ASSERT_NE(Reminder(), nullptr);
    EXPECT_EQ(Reminder()->fireTime, clock.Now() + Cap);
    EXPECT_EQ(Reminder()->title, "Your hero's pack is full");
    EXPECT_EQ(Reminder()->text, "Come back and collect what your hero has won.");

    clock.Set(clock.Now() + 2 * 3'600'000);
    localization.language = Language::Ru;
    Start();
    ASSERT_NE(Reminder(), nullptr);
    // Two hours later the reminder is due ten hours after the first start instead of eight, and
    // its title is in the language of the new start.
    EXPECT_EQ(Reminder()->fireTime, clock.Now() + Cap);
    EXPECT_EQ(Reminder()->title, "Сумка героя полна");

    // Shown while the game still runs, it is not sent again until the next start.
    clock.Set(clock.Now() + Cap);
    Frame();
    // A single entry also shows that the first, English reminder was replaced and not sent as
    // well.
    EXPECT_THAT(desktop.notifications, testing::ElementsAre(testing::StartsWith("Сумка героя полна")));
    EXPECT_EQ(Reminder(), nullptr);
}

}  // namespace
}  // namespace quellmor

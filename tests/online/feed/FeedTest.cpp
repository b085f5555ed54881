/*
 * Checks the system feed, which turns messages into lines, and the gift notices that travel
 * between players. A new message only joins a queue; lines come out of it one at a time while the
 * feed is active, and above the limit the oldest go back to a pool to be used again. Notices heard
 * on a channel take the same path, so the tests let time pass before they read the lines.
 */
#include "online/feed/FeedScreen.h"
#include "platform/ui/text/RichText.h"
#include "presentation/ScreenTest.h"
#include "presentation/text/LManager.h"

namespace quellmor {
namespace {

class FeedTest : public ScreenTest {
protected:
    FeedTest() {
        // The expected texts in this fixture are built from this colour and these message keys, so
        // they must change together.
        configuration.chatQualityColors = {{Quality::Common, "B4BCCD"}};
        configuration.systemMessageLocalizedMessages = {
            {SystemMessageType::ItemUpgradeMessage, "Feed.ItemUpgraded"},
            {SystemMessageType::GiftReceived, "Feed.GiftReceived"},
        };
        chat = &AddSystemFeed(Root(), Rules());
    }

    AutoScrollComponent& Feed() const { return *chat->systemChannel; }

    /// An upgrade line for a sword of that level.
    void Upgraded(int level) const {
        const Item sword{
            .localizedNameKey = "Items.WayfarerSword.Name", .quality = Quality::Common, .level = level};
        chat->AddSystemMessage(SystemMessage::ItemUpgradeMessage(sword));
    }

    /// The markup of the lines on show, oldest first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // Relies on the feed's first child being the one that holds the lines, in their order.
        // Inactive children are not on show and are passed over.
        const Object& content = Feed().Owner().Child(0);
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            const Object& line = content.Child(i);
            if (line.Active())
                lines.push_back(line.Require<SystemMessageComponent>().messageView->TmpText().Text());
        }
        return lines;
    }

    static std::string Level(int level) {
        return "<color #B4BCCD>Wayfarer's Sword</color> upgraded to level " + std::to_string(level);
    }

    ChatController* chat = nullptr;
};

TEST_F(FeedTest, LinesComeOneByOneAndTheOldestMakeRoom) {
    Feed().maxItemsLimit = 3;
    for (int level = 1; level <= 5; ++level) Upgraded(level);
    Frame();
    EXPECT_THAT(Lines(), ElementsAre(Level(1)));
    Run(0.22);
    EXPECT_THAT(Lines(), ElementsAre(Level(1), Level(2)));
    Run(1);
    EXPECT_THAT(Lines(), ElementsAre(Level(3), Level(4), Level(5)));
    EXPECT_EQ(chat->systemMessageComponentPool->FreeCount(), 2);

    // A line taken from the pool comes back at the end.
    Upgraded(6);
    Run(0.5);
    EXPECT_THAT(Lines(), ElementsAre(Level(4), Level(5), Level(6)));
    EXPECT_EQ(chat->systemMessageComponentPool->FreeCount(), 2);
}

TEST_F(FeedTest, LinesWaitWhileTheFeedIsHiddenAndComeInOrderWhenItShows) {
    Object& feed = Feed().Owner();
    Upgraded(1);
    Upgraded(2);
    Frame();
    feed.SetActive(false);
    Upgraded(3);
    Upgraded(4);
    Run(1);
    feed.SetActive(true);
    Run(1);
    EXPECT_THAT(Lines(), ElementsAre(Level(1), Level(2), Level(3), Level(4)));
    // The newest line is the one in view.
    EXPECT_FLOAT_EQ(Feed().Owner().Require<ScrollView>().VerticalNormalizedPosition(), 0);
}

TEST_F(FeedTest, ALineNamesTheItemInTheLanguageOfTheMoment) {
    Upgraded(7);
    Run(0.5);
    EXPECT_THAT(Lines(), ElementsAre(Level(7)));
    localization.language = Language::Ru;
    // The line is already on show, so the event must make it write itself again from its item:
    // name, wording and word order all change.
    LManager::Instance(GetScene()).onLanguageChanged.Raise(Language::Ru);
    Frame();
    EXPECT_THAT(Lines(), ElementsAre("Улучшено до уровня 7: <color #B4BCCD>Меч странника</color>"));
}

TEST_F(FeedTest, OnlyAGiftNoticeWithASenderShowsALine) {
    // Type 1 counts both as a number and as a string, while "x1" does not. A missing sender, a
    // missing type or a null payload gives no line and no failure.
    const std::pair<const char*, bool> cases[] = {
        {R"({"type": "1", "from": "Ann"})", true},
        {R"({"type": 1, "from": "Ann"})", true},
        {R"({"type": 0, "from": "Ann"})", false},
        {R"({"type": "1"})", false},
        {R"({"type": "x1", "from": "Ann"})", false},
        {R"({"from": "Ann"})", false},
        {"null", false},
    };
    for (const auto& [payload, shown] : cases) {
        // Lines stay from one case to the next, so each case is judged by how many it adds.
        const std::size_t before = Lines().size();
        chat->OnChannelMessage({.channel = "PLAYER1:channel", .payload = Json::Parse(payload)});
        Run(0.5);
        EXPECT_EQ(Lines().size(), before + (shown ? 1 : 0)) << payload;
    }
    EXPECT_THAT(Lines(), ElementsAre("Ann sent you a gift", "Ann sent you a gift"));
}

TEST_F(FeedTest, ASendersNameShowsAsItIsWritten) {
    chat->OnChannelMessage(
        {.channel = "PLAYER1:channel", .payload = Json::Parse(R"({"type": 1, "from": "<color #FF0000>Ann<br>"})")});
    Run(0.5);
    ASSERT_EQ(Lines().size(), 1u);
    // Strip takes out markup, so the sender's tags survive it only if the line holds them as plain
    // text.
    EXPECT_EQ(RichText::Strip(Lines()[0]), "<color #FF0000>Ann<br> sent you a gift");
}

TEST_F(FeedTest, AGiftIsToldOnTheFriendsOwnChannel) {
    // Notes each publish as channel, space and payload text, so that one string shows both.
    struct Channels final : PersonalChannel, Tracked {
        void AddChannelListener(const std::string&, std::function<void(const ChannelMessage&)>) override {}
        void Publish(const std::string& channel, Json payload) override {
            published.push_back(channel + " " + payload.Text());
        }
        std::vector<std::string> published;
    } channels;
    // Without a game service the notice is dropped and not kept for later: only the second call
    // appears in the list.
    chat->PublishGiftSentToPlayer("FRIEND", "Ann");
    chat->gameServiceApi = channels;
    chat->PublishGiftSentToPlayer("FRIEND", "Ann");
    EXPECT_THAT(channels.published, ElementsAre(R"(FRIEND:channel {"type":1,"from":"Ann"})"));
}

}  // namespace
}  // namespace quellmor

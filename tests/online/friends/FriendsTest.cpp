/*
 * Tests the friends window and its service inside a whole game scene, with the test playing both
 * remote sides. Requests to the account service wait in playFab until a test answers them, while
 * requests to the game service are parsed into the fixture's vector and answered by calling the
 * api directly. The tests then compare three things: the saved friend state, the widgets on show
 * and the requests that went out. Answers carry no request number, so a test has to give them in
 * the order in which the game asked.
 */
#include "core/time/GameResetHandler.h"
#include "core/time/TimeText.h"
#include "online/cards/PlayFabPlayerInfoController.h"
#include "online/cards/PlayerCardScreen.h"
#include "online/feed/FeedScreen.h"
#include "online/friends/FriendStatsComponent.h"
#include "online/friends/FriendsList.h"
#include "online/friends/FriendsScreen.h"
#include "online/friends/InviteFriendsComponent.h"
#include "platform/json/Records.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

using testing::Pair;

/// The game service's socket, open from the start; it keeps what the game sends, and the test answers.
struct RecordingSocket final : IWsClient {
    // The vector belongs to the fixture, so the tests can still read and clear it after the client
    // has taken ownership of the socket.
    explicit RecordingSocket(std::vector<Json>& sent) : sent(sent) {}

    void Connect(const WsClientOptions&) override {}
    // The number stays the same for the whole test, so the client sees neither a drop nor a
    // reconnection here.
    std::uint64_t OpenConnection() const override { return 1; }
    // Requests are parsed at once, so tests read fields instead of comparing text. The connection
    // number is ignored.
    void Send(std::string request, std::uint64_t) override { sent.push_back(Json::Parse(request)); }
    // Nothing arrives by this way. The fixture's Answer hands its messages straight to the api
    // instead.
    void TryGetMessage(const std::function<void(const std::string&)>&) override {}
    void Close() override {}

    std::vector<Json>& sent;
};

// Stands in for the window that shows rewards and keeps one entry for each call, so a test can
// tell a single award from a repeated one.
struct ShownRewards final : Component, RewardsWindow {
    std::vector<Items> shown;

    // The callback is dropped, not called, so whatever the game would do after the window closes
    // does not happen in these tests.
    void AwardItems(const Items& items, std::function<void()>) override { shown.push_back(items); }
    void AwardGems(std::int64_t, Quality, std::function<void()>) override {}
};

// Builds the scene with small limits and offers helpers for both remote sides. Each test starts
// with a loaded game, an answered friend list and no recorded requests.
class FriendsTest : public ScreenTest {
protected:
    FriendsTest() {
        // The limits are low enough to reach with a few ids: three friends, and two gifts a day.
        // The ranges of Scroll and Ring overlap from 20 to 29, where the order of the list
        // decides.
        configuration.friendsConfiguration = {
            .maxCount = 3,
            .maxGiftsCount = 2,
            .scoreUpdate = 10,
            .defaultGrantItem = {"Potion", 2},
            .grantItems = {{{10, 30}, {"Scroll", 1}}, {{20, 50}, {"Ring", 1}}, {{50, 100}, {"Sword", 1}}}};
        state.characterName = "Ann";
        // What the own card and the reward cells need.
        configuration.classStats.resize(3);
        configuration.inventoryItemSettings = OwnContent().configuration.inventoryItemSettings;
        // What the card window of a friend needs.
        configuration.characterTemplates = {"male", "female"};
        configuration.looks = OwnContent().configuration.looks;
        api = &AddGameService(Root(), playFab, configuration, settings, "");
        // The recording socket goes in before the first frame and already reports an open
        // connection, so requests go out without a test having to open one.
        api->Owner().Require<WsClientComponent>().Connect(std::make_unique<RecordingSocket>(sent));
        AddPlayerCardScreen(Root(), Rules(), api);
        AddSystemFeed(Root(), Rules()).gameServiceApi = *api;
        friends = &AddFriendsScreen(Root(), Rules());
        service = &FriendService::Instance(GetScene());
        // The service, like the feed above, is given the api by hand, because this scene is put
        // together piece by piece.
        service->gameServiceApi = *api;
        rewards = &Spawn<ShownRewards>();
        // Claimed gifts are reported to the recorder, which lets the tests count the awards.
        GiftLogOf(*friends).rewardsController = *rewards;
        // What the load asked of the account service.
        playFab.Answer<GetFriendsListRequest>();
        Frame();
        // Whatever went out during the set-up is forgotten, so the counts in the tests cover their
        // own requests alone.
        sent.clear();
    }

    static PlayerInfo Card(std::string id, std::string name, int stage = 4) {
        return {.playFabId = std::move(id), .displayName = std::move(name), .stage = stage, .level = 9};
    }
    /// Every game hears a published card on the game's channel and keeps it.
    void Publish(const PlayerInfo& card) const {
        // The message goes directly to the card controller, past the socket, so the card is known
        // before the next frame. Tests use this for players whose card must not have to be asked
        // for.
        Json payload;
        payload.Set("type", 2);
        payload.Set("playerInfo", WritePlayerInfo(card));
        PlayFabPlayerInfoController::Instance(GetScene()).OnChannelMessage({"quellmor-channel", payload});
    }

    /// The requests of that record that went out, oldest first.
    std::vector<Json> Sent(std::string_view record) const {
        // Nothing is removed from the record, so the counts add up over a test: three saves
        // followed by one more are seen as four.
        std::vector<Json> found;
        for (const Json& request : sent)
            if (request["type"].AsString() == "com.dorvanse.gameservice.dto." + std::string(record))
                found.push_back(request);
        return found;
    }
    // The kind is written as a number into the answer, since the api sorts messages by their type
    // field. The message is handled within this call, so state can be checked right after it,
    // while widgets may need a frame.
    void Answer(WebSocketMessageType kind, Json answer) const {
        answer.Set("type", static_cast<int>(kind));
        api->OnSocketMessage(answer.Text());
    }
    // Answers the oldest gift still waiting to be stored; success decides whether the gift counts.
    void AnswerSave(bool success) const {
        Json answer;
        answer.Set("success", success);
        Answer(WebSocketMessageType::SaveQueueDataResponse, std::move(answer));
    }

    // Each friend also gets a name of the form "name of BOB". The rows are expected to show the
    // name from the player's card instead, so a row that used this one would be noticed.
    static GetFriendsListRequest::Result Friends(std::vector<std::string> ids) {
        GetFriendsListRequest::Result result;
        for (std::string& id : ids) result.Friends.push_back({id, {id, "name of " + id}});
        return result;
    }
    // The event is wrapped under its type's name, the same shape that SendGift stores in a
    // friend's queue.
    static Json Gift(std::string from, std::int64_t time, InventoryItemReward reward = {"Potion", 2}) {
        Json entry;
        entry.Set("FriendGiftEvent", ToJson(FriendGiftEvent{std::move(from), std::move(reward), time}));
        return entry;
    }
    // Plays a whole load: the game asks for friends and for its gift queue, and both are answered.
    // The friend list is answered first, with no friends, so that this request does not stay
    // waiting and take the answer a test means for a later one.
    void Collect(std::vector<Json> entries) {
        friends->OnGameLoaded();
        playFab.Answer<GetFriendsListRequest>();
        Json answer;
        answer.Set("key", "friendGifts:PLAYER1");
        answer.Set("data", Json::Array(std::move(entries)));
        Answer(WebSocketMessageType::GetQueueDataResponse, std::move(answer));
        Frame();
    }

    /// The window opens on its friends page, which asks for the friend list; another page is then chosen.
    void OpenAt(std::size_t tab) {
        // Tab 0 is the friends page, 1 the invite page and 2 the gift log. For tab 0 the friend
        // list stays unanswered, so the test can choose the friends. For the others it is answered
        // with nobody, and the page is changed by its button.
        friends->Open();
        Run(0.5);
        if (tab == 0) return;
        playFab.Answer<GetFriendsListRequest>();
        friends->tabMenu->tabOptions.at(tab)->button->Click();
        Run(0.5);
    }

    // This is the live state and not a copy: tests write to it to set a scene and read it to see
    // what would be saved.
    FriendState& Saved() { return state.friendState; }
    /// The text of the one widget of that name on show.
    std::string TextOf(std::string_view name) const {
        // When several widgets share the name, the first one's text is returned. A missing widget
        // gives "not shown", so a failed check reads plainly instead of throwing.
        const std::vector<std::string> texts = Texts(name);
        return texts.empty() ? "not shown" : texts.at(0);
    }
    // Stays empty unless the test itself listens for the service's errors.
    std::vector<std::string> Errors() const { return errors; }

    GameServiceApiSettings settings;
    std::vector<Json> sent;
    // These pointers are filled in by the constructor and refer to components of the scene.
    GameServiceApi* api = nullptr;
    FriendsController* friends = nullptr;
    FriendService* service = nullptr;
    ShownRewards* rewards = nullptr;
    std::vector<std::string> errors;
};

// A range includes its lower end and excludes its upper one, and the list is searched from the
// front. A score of 29 lies in both 10–30 and 20–50 and gives the Scroll; 30 has left the first
// range and gives the Ring.
TEST_F(FriendsTest, TheGiftIsTheFirstGradeWhoseRangeHoldsTheScore) {
    // The scores sit on both sides of each border. Those outside every range, such as -1, 9 and
    // 100, fall back to the default item.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {-1, "Potion"}, {9, "Potion"}, {10, "Scroll"}, {29, "Scroll"},  {30, "Ring"},
        {49, "Ring"},   {50, "Sword"}, {99, "Sword"},  {100, "Potion"}, {std::int64_t{1} << 40, "Potion"}};
    for (const auto& [score, gift] : cases)
        EXPECT_EQ(service->GetGiftGrantItem({.playFabId = "B", .score = score}).id, gift) << score;
    // With no grades at all the default still applies, even for 20, which gave a Scroll or a Ring
    // before.
    configuration.friendsConfiguration.grantItems.clear();
    EXPECT_EQ(service->GetGiftGrantItem({.playFabId = "B", .score = 20}).id, "Potion");
}

// Follows one gift through refusal, success, the daily limit and the reset. Sending only asks for
// storage; the mark, the score and the message to the friend wait for the service's answer.
TEST_F(FriendsTest, AGiftCountsOnceTheServiceHasStoredIt) {
    OfflineGameService::Instance(GetScene()).onError.Add(Root(), [this](const std::string& text) {
        errors.push_back(text);
    });
    service->SendGift("BOB");
    // A gift to someone who is not a friend yet starts their friendship at nothing.
    ASSERT_EQ(Saved().friendshipDataList.size(), 1u);
    EXPECT_EQ(Saved().friendshipDataList[0].score, 0);
    const std::vector<Json> saves = Sent("SaveQueueDataRequest");
    ASSERT_EQ(saves.size(), 1u);
    // The queue is named after the receiver, and so is the key. The receiver's game reads the same
    // key at its load, as the collecting test shows.
    EXPECT_EQ(saves[0]["queueName"].AsString(), "BOB");
    EXPECT_EQ(saves[0]["key"].AsString(), "friendGifts:BOB");
    const Json& gift = saves[0]["data"]["FriendGiftEvent"];
    EXPECT_EQ(gift["fromPlayFabId"].AsString(), "PLAYER1");
    // The score is 0, below the first range at 10, so the default item is sent with its count of
    // 2.
    EXPECT_EQ(gift["reward"].Text(), R"({"id":"Potion","count":2})");
    EXPECT_EQ(gift["time"].AsInteger(), clock.Now());
    // The request is out but unanswered, so the gift is not yet marked as sent.
    EXPECT_TRUE(Saved().sentGifts.empty());

    // Refused: nothing is sent, so the friend may have it later today.
    AnswerSave(false);
    EXPECT_TRUE(Saved().sentGifts.empty());
    EXPECT_EQ(Saved().friendshipDataList[0].score, 0);
    EXPECT_THAT(Errors(), ElementsAre("The gift could not be delivered. Try again later."));
    EXPECT_TRUE(Sent("PublishChannelMessageRequest").empty());

    // The refused attempt left no mark, so the same friend can be tried again at once.
    service->SendGift("BOB");
    AnswerSave(true);
    EXPECT_TRUE(service->HasSentGiftToFriend("BOB"));
    // One stored gift adds scoreUpdate, so 0 becomes 10. The refused attempt added nothing.
    EXPECT_EQ(Saved().friendshipDataList[0].score, 10);
    const std::vector<Json> told = Sent("PublishChannelMessageRequest");
    // The friend is told only now. A message after a refusal would announce a gift that is not in
    // the queue.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["channel"].AsString(), "BOB:channel");
    EXPECT_EQ(told[0]["payload"].Text(), R"({"type":1,"from":"Ann"})");

    // The limit counts what was stored; a reset starts the day again.
    service->SendGift("CAT");
    // This is the second stored gift and reaches the limit of 2. Had the refused one counted, CAT
    // would already have been turned away.
    AnswerSave(true);
    service->SendGift("DAN");
    // The three saves are BOB refused, BOB stored and CAT stored. DAN is turned away before any
    // request is made.
    EXPECT_EQ(Sent("SaveQueueDataRequest").size(), 3u);
    EXPECT_EQ(Errors().back(), "You've sent all of today's gifts");
    GameResetEventListener::Instance(GetScene()).OnGameReset();
    EXPECT_FALSE(service->HasSentGiftToFriend("BOB"));
    service->SendGift("DAN");
    EXPECT_EQ(Sent("SaveQueueDataRequest").size(), 4u);
}

// Of seven entries three survive: the repeated one, the two that hold no readable event and the
// one with an impossible count are left out. One bad entry must not cost the player the good ones
// after it.
TEST_F(FriendsTest, CollectedGiftsAreKeptOnceAndOnlyWhenTheGameGivesThem) {
    Json notAGift;
    notAGift.Set("Other", 1);
    Json malformed;
    // The event is a piece of cut-off JSON in a string, where an object is expected.
    malformed.Set("FriendGiftEvent", "{\"time\": \"soon\"");
    // The Sword is accepted though CAT has no friendship score here, so a gift is measured against
    // everything the configuration can give and not against the sender's grade. 500 Potions match
    // nothing there, since the default gives 2.
    Collect({Gift("BOB", 5), Gift("BOB", 5), notAGift, malformed, Gift("CAT", 6, {"Sword", 1}),
             Gift("CAT", 7, {"Potion", 500}), Gift("CAT", 8, {"Scroll", 1})});
    std::vector<std::pair<std::string, std::int64_t>> kept;
    for (const FriendGiftWithStatus& gift : Saved().receivedGifts) kept.emplace_back(gift.fromPlayFabId, gift.time);
    EXPECT_THAT(kept, ElementsAre(Pair("BOB", 5), Pair("CAT", 6), Pair("CAT", 8)));
    const std::vector<Json> deletes = Sent("DeleteQueueDataRequest");
    // One request empties the whole queue, including the entries that were not kept, so they do
    // not come back at each load.
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0]["key"].AsString(), "friendGifts:PLAYER1");
    EXPECT_EQ(deletes[0]["queueName"].AsString(), "PLAYER1");

    // Delivered again at the next load.
    Collect({Gift("BOB", 5)});
    // The gift is recognised as one already held, which matters when a queue is delivered again
    // after its deletion failed.
    EXPECT_EQ(Saved().receivedGifts.size(), 3u);
}

// Unclaimed gifts are not thrown away to make room. Past forty the list grows until a claimed gift
// can go, and each new gift removes one at most.
TEST_F(FriendsTest, PastFortyGiftsTheFirstClaimedOneGoes) {
    for (int time = 1; time <= 40; ++time)
        ASSERT_TRUE(friends->TryAddGiftEventIfNotReceived({"BOB", {"Potion", 2}, time}));
    EXPECT_TRUE(friends->TryAddGiftEventIfNotReceived({"BOB", {"Potion", 2}, 41}));
    // None of the forty has been claimed, so the 41st is simply added.
    EXPECT_EQ(Saved().receivedGifts.size(), 41u);

    // Times start at 1 and positions at 0, so position 3 holds the gift of time 4 and position 7
    // that of time 8.
    Saved().receivedGifts[3].status = GiftStatus::Received;
    Saved().receivedGifts[7].status = GiftStatus::Received;
    friends->TryAddGiftEventIfNotReceived({"BOB", {"Potion", 2}, 42});
    // One gift came and one went, so the size stays 41. The earlier claimed gift, time 4, is the
    // one removed, and time 8 remains.
    EXPECT_EQ(Saved().receivedGifts.size(), 41u);
    EXPECT_EQ(std::ranges::count(Saved().receivedGifts, 4, &FriendGiftWithStatus::time), 0);
    EXPECT_EQ(std::ranges::count(Saved().receivedGifts, 8, &FriendGiftWithStatus::time), 1);
}

// The account decides who is a friend, and the saved list supplies the score. GONE is dropped
// although it has the highest score, and the second A gives way to the first, so A keeps 50 and
// not 5.
TEST_F(FriendsTest, AtLoadAFriendKeepsItsEntryWhileTheAccountListsIt) {
    Saved().friendshipDataList = {{.playFabId = "A", .score = 50},
                                  {.playFabId = "B", .score = 20},
                                  {.playFabId = "A", .score = 5},
                                  {.playFabId = "GONE", .score = 90}};
    Publish(Card("A", "Ada"));
    friends->OnGameLoaded();
    playFab.Answer<GetFriendsListRequest>(Friends({"A", "B", "NEW"}));
    // B's card is late and NEW's has not come yet.
    std::vector<std::pair<std::string, std::int64_t>> entries;
    for (const FriendshipData& entry : Saved().friendshipDataList)
        entries.emplace_back(entry.playFabId, entry.score);
    // B keeps its score while its card is awaited. NEW has no saved entry to keep, so it is
    // missing until its card arrives.
    EXPECT_THAT(entries, ElementsAre(Pair("A", 50), Pair("B", 20)));
    EXPECT_EQ(Saved().friendshipDataList[0].playerInfo.displayName, "Ada");

    // The cards that come then fill their entries, or make one.
    for (const char* answer : {R"({"key": "playerInfo:B", "data": {"playFabId": "B", "displayName": "Bo"}})",
                               R"({"key": "playerInfo:NEW", "data": {"playFabId": "NEW", "displayName": "Nu"}})"}) {
        Answer(WebSocketMessageType::GetPropertyResponse, Json::Parse(answer));
    }
    entries.clear();
    for (const FriendshipData& entry : Saved().friendshipDataList)
        entries.emplace_back(entry.playFabId, entry.score);
    // B's entry is filled in place and keeps 20. NEW is added at the end and starts at 0.
    EXPECT_THAT(entries, ElementsAre(Pair("A", 50), Pair("B", 20), Pair("NEW", 0)));
    EXPECT_EQ(Saved().friendshipDataList[1].playerInfo.displayName, "Bo");
}

// Checks the order of the log, its count of today's gifts, and that claiming pays out once even
// when the button is tapped again.
TEST_F(FriendsTest, TheGiftLogShowsNewestFirstAndClaimsEachGiftOnce) {
    Publish(Card("BOB", "<b>Bob</b>"));
    Publish(Card("CAT", "Cat"));
    Collect({Gift("BOB", ManualClock::DefaultStart - 3 * Utils::DayMillis), Gift("CAT", ManualClock::DefaultStart),
             Gift("BOB", ManualClock::DefaultStart - Utils::HourMillis, {"Scroll", 1})});
    // Position 0 is still the order of arrival here, so this marks BOB's gift of three days ago.
    // Opening the log sorts the list and moves that gift to position 2.
    Saved().receivedGifts[0].status = GiftStatus::Received;
    OpenAt(2);
    // BOB's name contains tags and must reach the row as written.
    EXPECT_THAT(Texts("friends/gifts/rows/from"),
                ElementsAre("A gift from Cat", "A gift from <b>Bob</b>", "A gift from <b>Bob</b>"));
    EXPECT_THAT(Texts("friends/gifts/rows/time"),
                ElementsAre("2026-01-05 12:00 UTC", "2026-01-05 11:00 UTC", "2026-01-02 12:00 UTC"));
    std::vector<std::int64_t> order;
    for (const FriendGiftWithStatus& gift : Saved().receivedGifts) order.push_back(gift.time);
    // The saved list itself is sorted, not just the rows. The positions used below therefore mean
    // the same gift in both.
    EXPECT_TRUE(std::ranges::is_sorted(order, std::ranges::greater{}));
    const std::vector<SeenWidget> claims = Seen("friends/gifts/rows/claim");
    ASSERT_EQ(claims.size(), 3u);
    EXPECT_TRUE(claims[1].enabled);
    EXPECT_FALSE(claims[2].enabled);
    // Gifts are counted by their time and not by their status: the two from 5 January count though
    // neither is claimed, and the claimed one from 2 January does not.
    EXPECT_EQ(TextOf("friends/received"), "2/2 Received today");
    // A stack shows how many it holds, as in the bag; the scroll does not stack.
    EXPECT_THAT(Texts("friends/gifts/rows/reward/count"), ElementsAre("2", "", "2"));

    TapAt(claims[1].rect.Centre());
    EXPECT_EQ(Saved().receivedGifts[1].status, GiftStatus::Received);
    ASSERT_EQ(rewards->shown.size(), 1u);
    EXPECT_EQ(rewards->shown[0].at(0)->id, "Scroll");
    EXPECT_EQ(Bag().FindById("Scroll").size(), 1u);
    // The second tap lands on the same spot. The gift is already marked as received, so no second
    // reward may appear.
    TapAt(claims[1].rect.Centre());
    EXPECT_EQ(rewards->shown.size(), 1u);
}

// Sending back both stores a gift and asks the account for the friendship. Either could create the
// saved entry, and there must still be just one.
TEST_F(FriendsTest, SendingAGiftBackBefriendsTheSenderOnce) {
    Publish(Card("BOB", "Bob"));
    Collect({Gift("BOB", 5)});
    OpenAt(2);
    Tap("friends/gifts/rows/send-back");
    EXPECT_EQ(Sent("SaveQueueDataRequest").size(), 1u);
    EXPECT_EQ(playFab.Answer<AddFriendRequest>().FriendPlayFabId, "BOB");
    AnswerSave(true);
    ASSERT_EQ(Saved().friendshipDataList.size(), 1u);
    EXPECT_EQ(Saved().friendshipDataList[0].playerInfo.displayName, "Bob");
    // The new friendship starts at 0 and the stored gift adds 10. That gift was also today's for
    // BOB, so the button goes dark.
    EXPECT_EQ(Saved().friendshipDataList[0].score, 10);
    EXPECT_FALSE(Seen("friends/gifts/rows/send-back").at(0).enabled);
}

// Looks at the empty page first, then at friends with and without today's gift. A friend without a
// card gets no row.
TEST_F(FriendsTest, TheFriendsPageOffersEachFriendTheDaysGift) {
    OpenAt(0);
    playFab.Answer<GetFriendsListRequest>();
    EXPECT_EQ(
        TextOf("friends/list/empty"),
        "No friends yet. Open Find to see the heroes who went furthest, add them, and send each of them a gift "
        "every day.");
    EXPECT_EQ(TextOf("friends/list/rows/name"), "not shown");

    Publish(Card("BOB", "Bob"));
    Publish(Card("CAT", "Cat"));
    // CAT counts as served today, so CAT's button has to start disabled while BOB's does not.
    Saved().sentGifts.push_back({.playFabId = "CAT"});
    // The page asks for the friend list when it opens, so the window is closed and opened again to
    // give it a new one.
    friends->Close();
    Run(0.5);
    OpenAt(0);
    playFab.Answer<GetFriendsListRequest>(Friends({"BOB", "CAT", "NOCARD"}));
    Frame();
    EXPECT_EQ(TextOf("friends/list/empty"), "not shown");
    EXPECT_THAT(Texts("friends/list/rows/name"), ElementsAre("Bob", "Cat"));
    EXPECT_THAT(Texts("friends/list/rows/description"), ElementsAre("Level 9 · Stage 4", "Level 9 · Stage 4"));
    const std::vector<SeenWidget> gifts = Seen("friends/list/rows/gift");
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_FALSE(gifts[1].enabled);

    TapAt(gifts[0].rect.Centre());
    // The button is disabled before the service has answered. Otherwise a second tap could send
    // the same gift twice while the first is on its way.
    EXPECT_FALSE(Seen("friends/list/rows/gift").at(0).enabled);
    // A refusal offers the gift again.
    AnswerSave(false);
    Frame();
    EXPECT_TRUE(Seen("friends/list/rows/gift").at(0).enabled);
}

// The saved entry goes at once, while the request goes to the account whether or not there was an
// entry. An id of blanks counts as nobody and asks nothing.
TEST_F(FriendsTest, ARemovalLeavesTheSavedListAndAlwaysAsksTheAccount) {
    Saved().friendshipDataList = {{.playFabId = "BOB", .score = 40}, {.playFabId = "CAT", .score = 10}};
    service->RemoveFriend("BOB");
    EXPECT_EQ(playFab.Answer<RemoveFriendRequest>().FriendPlayFabId, "BOB");
    ASSERT_EQ(Saved().friendshipDataList.size(), 1u);
    EXPECT_EQ(Saved().friendshipDataList[0].playFabId, "CAT");

    // Even for someone the saved list lacks; never for nobody.
    service->RemoveFriend("STRANGER");
    EXPECT_EQ(playFab.Answer<RemoveFriendRequest>().FriendPlayFabId, "STRANGER");
    service->RemoveFriend(" ");
    // Both earlier requests were answered, so anything still waiting would come from the blank id.
    EXPECT_EQ(playFab.Waiting<RemoveFriendRequest>(), 0);
}

// The card is asked for once per opening, because no answer has come in between. Both answers then
// arrive on the second opening, and the one left from the first must not add another row.
TEST_F(FriendsTest, ACardThatComesAfterTheListFilledAgainShowsItsFriendOnce) {
    OpenAt(0);
    playFab.Answer<GetFriendsListRequest>(Friends({"BOB"}));
    friends->Close();
    Run(0.5);
    OpenAt(0);
    playFab.Answer<GetFriendsListRequest>(Friends({"BOB"}));
    ASSERT_EQ(Sent("GetPropertyRequest").size(), 2u);
    for (int i = 0; i < 2; ++i)
        Answer(WebSocketMessageType::GetPropertyResponse,
               Json::Parse(R"({"key": "playerInfo:BOB", "data": {"playFabId": "BOB", "displayName": "Bob"}})"));
    Frame();
    EXPECT_THAT(Texts("friends/list/rows/name"), ElementsAre("Bob"));
}

// Candidates are the leaderboard without the player and without friends, in the leaderboard's
// order. Both answers are needed before the page can tell whom to leave out.
TEST_F(FriendsTest, TheInviteListOffersTheLeadersWhoAreNeitherThePlayerNorFriends) {
    for (const char* id : {"A", "B", "C", "D"}) Publish(Card(id, std::string("hero ") + id));
    OpenAt(1);
    const auto asked = playFab.Answer<GetLeaderboardRequest>(
        {{{"A", "", 9, 0}, {"PLAYER1", "", 8, 1}, {"B", "", 7, 2}, {"C", "", 6, 3}, {"D", "", 5, 4}}});
    EXPECT_EQ(asked.StatisticName, "Stages");
    EXPECT_EQ(asked.MaxResultsCount, 100);
    playFab.Answer<GetFriendsListRequest>(Friends({"B"}));
    Frame();
    // PLAYER1 is the player and B is a friend, so A, C and D remain.
    EXPECT_THAT(Texts("friends/invite/rows/name"), ElementsAre("hero A", "hero C", "hero D"));
    EXPECT_TRUE(Seen("friends/invite/rows/add").at(0).enabled);

    Tap("friends/invite/rows/add");
    // The row leaves as soon as it is tapped, before the account has confirmed the request.
    EXPECT_THAT(Texts("friends/invite/rows/name"), ElementsAre("hero C", "hero D"));
    EXPECT_EQ(playFab.Answer<AddFriendRequest>().FriendPlayFabId, "A");
    EXPECT_EQ(Saved().friendshipDataList.size(), 1u);

    // With as many friends as allowed, nobody can be added.
    friends->Close();
    Run(0.5);
    OpenAt(1);
    playFab.Answer<GetLeaderboardRequest>({{{"A", "", 9, 0}, {"B", "", 7, 1}, {"C", "", 6, 2}, {"D", "", 5, 3}}});
    // X, Y and Z fill the limit of 3 without being on the leaderboard. All four leaders are still
    // shown, A among them because this answer does not list A, but their buttons are disabled.
    playFab.Answer<GetFriendsListRequest>(Friends({"X", "Y", "Z"}));
    Frame();
    const std::vector<SeenWidget> adds = Seen("friends/invite/rows/add");
    ASSERT_EQ(adds.size(), 4u);
    EXPECT_TRUE(std::ranges::none_of(adds, &SeenWidget::enabled));
}

// Cards arrive in any order, yet a row's place must follow its list. The same is checked after a
// removal and for the gift log.
TEST_F(FriendsTest, RowsKeepTheirListsOrderWhicheverCardComesFirst) {
    // CAT's card is known already and comes at once; the others come from the game service afterwards.
    Publish(Card("CAT", "Cat"));
    const auto answerCards = [this](std::vector<std::string> ids) {
        // Answers are matched to requests by order, so the ids must be given in the order in which
        // the game asked for the cards.
        for (const std::string& id : ids) {
            Json answer;
            answer.Set("key", "playerInfo:" + id);
            answer.Set("data", WritePlayerInfo(Card(id, "hero " + id)));
            Answer(WebSocketMessageType::GetPropertyResponse, std::move(answer));
        }
        Frame();
    };
    OpenAt(0);
    playFab.Answer<GetFriendsListRequest>(Friends({"ANN", "BOB", "CAT"}));
    answerCards({"ANN", "BOB"});
    // CAT's row could be made first, and the two later rows still have to go above it.
    EXPECT_THAT(Texts("friends/list/rows/name"), ElementsAre("hero ANN", "hero BOB", "Cat"));

    // Removing the first friend frees the top row; the next fill puts each row in its place again.
    TapAt(Seen("friends/list/rows/card").at(0).rect.Centre());
    // The tap opened the card window on the first friend, ANN, and the removal applies to whoever
    // is shown there.
    PlayerInfoController::Instance(GetScene()).RemoveFriend();
    Run(0.5);
    EXPECT_THAT(Texts("friends/list/rows/name"), ElementsAre("hero BOB", "Cat"));
    friends->Close();
    Run(0.5);
    OpenAt(0);
    playFab.Answer<GetFriendsListRequest>(Friends({"BOB", "CAT", "DAN"}));
    // BOB's card was kept from the first opening, so DAN's is the only one left to answer.
    answerCards({"DAN"});
    EXPECT_THAT(Texts("friends/list/rows/name"), ElementsAre("hero BOB", "Cat", "hero DAN"));

    // The gift log keeps newest first although the older gift's sender is known first.
    Collect({Gift("CAT", 5), Gift("EVE", 9)});
    friends->Close();
    Run(0.5);
    OpenAt(2);
    answerCards({"EVE"});
    EXPECT_THAT(Texts("friends/gifts/rows/from"), ElementsAre("A gift from hero EVE", "A gift from Cat"));
}

// A page must tell "still looking" from "nobody there". It says the latter when its last row goes,
// or when the cards have not come within the timeout.
TEST_F(FriendsTest, AnEmptyPageSaysSoOnceItsRowsAreGoneOrTheirCardsNeverCame) {
    Publish(Card("BOB", "Bob"));
    OpenAt(0);
    playFab.Answer<GetFriendsListRequest>(Friends({"BOB"}));
    Frame();
    EXPECT_EQ(TextOf("friends/list/empty"), "not shown");
    Tap("friends/list/rows/card");
    PlayerInfoController::Instance(GetScene()).RemoveFriend();
    Run(0.5);
    EXPECT_EQ(TextOf("friends/list/rows/name"), "not shown");
    EXPECT_THAT(TextOf("friends/list/empty"), testing::StartsWith("No friends yet."));

    // A friend whose card does not come: the page looks for a while, then says there is nobody.
    friends->Close();
    Run(0.5);
    OpenAt(0);
    playFab.Answer<GetFriendsListRequest>(Friends({"NOCARD"}));
    Frame();
    // NOCARD is a friend without a card. Until the timeout the page shows the loading text,
    // because it cannot know yet that no row will come.
    EXPECT_EQ(TextOf("friends/list/loading"), "Calling your friends…");
    EXPECT_EQ(TextOf("friends/list/empty"), "not shown");
    Run(FriendsList::CardsTimeout);
    EXPECT_EQ(TextOf("friends/list/loading"), "not shown");
    EXPECT_THAT(TextOf("friends/list/empty"), testing::StartsWith("No friends yet."));

    // Likewise the invite page, whose candidates' cards never come.
    friends->tabMenu->tabOptions.at(1)->button->Click();
    Run(0.5);
    playFab.Answer<GetLeaderboardRequest>({{{"X", "", 9, 0}, {"Y", "", 7, 1}}});
    playFab.Answer<GetFriendsListRequest>();
    Frame();
    // This page has no separate loading text in the test: the same widget first says that it is
    // looking and later that there is nobody.
    EXPECT_EQ(TextOf("friends/invite/empty"), "Looking for heroes…");
    Run(InviteFriendsComponent::CardsTimeout);
    EXPECT_THAT(TextOf("friends/invite/empty"), testing::StartsWith("No other heroes to invite yet."));
}

// The badge is lit when a gift waits to be claimed, or when a friend without today's gift exists
// and the daily limit is not reached. An open window overrides both.
TEST_F(FriendsTest, TheBadgeShowsSomethingToDoAndStaysOffWhileTheWindowIsOpen) {
    Object& button = Root().AddChild("button");
    AddFriendsBadge(button, *friends);
    FriendStatsComponent& stats = FriendStatsComponent::Instance(GetScene());
    struct Case {
        const char* what;
        std::vector<std::string> friendIds;
        std::vector<std::string> sentTo;
        bool giftWaits;
        bool lit;
    };
    // In the fourth case BOB has had nothing, but CAT and DAN used up the limit of 2, so the badge
    // is off. In the last the limit is used up too, and the waiting gift alone lights it.
    const std::vector<Case> cases = {
        {"nothing at all", {}, {}, false, false},
        {"a friend who can have a gift", {"BOB"}, {}, false, true},
        {"every friend has had one", {"BOB"}, {"BOB"}, false, false},
        {"all of today's gifts are sent", {"BOB", "CAT", "DAN"}, {"CAT", "DAN"}, false, false},
        {"a gift to claim", {}, {}, true, true},
        {"a gift to claim, nothing to send", {"BOB"}, {"BOB", "CAT"}, true, true},
    };
    for (const Case& c : cases) {
        Saved() = {};
        for (const std::string& id : c.friendIds) Saved().friendshipDataList.push_back({.playFabId = id});
        for (const std::string& id : c.sentTo) Saved().sentGifts.push_back({.playFabId = id});
        if (c.giftWaits) Saved().receivedGifts.push_back({.fromPlayFabId = "EVE", .status = GiftStatus::New});
        // The cases write to the saved state directly, so the badge has to be worked out again by
        // hand.
        stats.UpdateNotificationComponent();
        EXPECT_EQ(friends->badge->Active(), c.lit) << c.what;
    }

    // Open, the window keeps it off whatever happens there; closed, it shows what is left.
    Saved() = {};
    Saved().receivedGifts.push_back({.fromPlayFabId = "EVE", .status = GiftStatus::New});
    friends->Open();
    Run(0.5);
    EXPECT_FALSE(friends->badge->Active());
    service->AddFriend(Card("ANN", "Ann"));
    playFab.Answer<AddFriendRequest>();
    service->SendGift("BOB");
    AnswerSave(true);
    // A new friend and a stored gift both happened, and neither may light the badge while the
    // window is open.
    EXPECT_FALSE(friends->badge->Active());
    friends->Close();
    Run(0.5);
    // Closing alone brings the badge back; the test does not ask for an update here.
    EXPECT_TRUE(friends->badge->Active());
    Saved().receivedGifts[0].status = GiftStatus::Received;
    stats.UpdateNotificationComponent();
    EXPECT_TRUE(friends->badge->Active()) << "Ann can still have a gift";
    // BOB's gift was the first today and this is the second. The limit is reached, so the badge
    // goes out once the gift is stored, without an update by hand.
    service->SendGift("ANN");
    AnswerSave(true);
    EXPECT_FALSE(friends->badge->Active());
}

}  // namespace
}  // namespace quellmor

/*
 * Checks what signed-in players can store, score, own and see of each other, with the operator's
 * requests sent through Operate. Two players, ann and bob, exist before a test begins, and Named
 * adds more. Rankings are compared as one line of text built by Board, so order, position, name
 * and value are checked together. Some tests read again after a refused request, to show that it
 * changed nothing.
 */
#include "platform/accounts/SandboxGoogle.h"
#include "server/ServerFixture.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct PlayerTest : ServerFixture {
    // Device id and display name are the same word, so signing in later as guest "Bob" returns to
    // bob's account.
    TestPlayer& Named(const std::string& name) {
        TestPlayer& player = Guest(name);
        player.Do(UpdateUserTitleDisplayNameRequest{name});
        return player;
    }

    /// As "position:name=value ...".
    template <class Request>
    static std::string Board(TestPlayer& player, Request request) {
        std::string text;
        for (const auto& entry : player.Do(request).Leaderboard)
            text += fmt::format("{}{}:{}={}", text.empty() ? "" : " ", entry.Position, entry.DisplayName,
                                entry.StatValue);
        return text;
    }
    static std::string Around(TestPlayer& player, int count) {
        return Board(player, GetLeaderboardAroundPlayerRequest{"Stages", player.Id(), count});
    }
    std::string Top() { return Board(ann, GetLeaderboardRequest{"Stages"}); }

    // When uses is left out it is null, and the item then has no RemainingUses at all.
    void Grant(const TestPlayer& player, const char* item, Json uses = {}) const {
        Operate("/Server/GrantItemsToUser",
                {{"PlayFabId", player.Id()}, {"ItemIds", Json::Array{item}}, {"RemainingUses", uses}});
    }

    TestPlayer& ann = Named("Ann");
    TestPlayer& bob = Named("Bob");
};

TEST_F(PlayerTest, UserDataMergesKeysCountsVersionsAndIsWrittenWholeOrNotAtAll) {
    using namespace std::string_literals;
    // Quotes, Cyrillic, a line break, a zero byte and SQL punctuation must come back unchanged.
    // The s suffix is needed, as a plain literal would end at the zero byte.
    const std::string state = "{\"name\":\"Аня\"}\n\0');--"s;
    EXPECT_THAT(ann.Do(GetUserDataRequest{}).Data, IsEmpty());
    EXPECT_EQ(ann.Do(UpdateUserDataRequest{{{"GameState", state}}}).DataVersion, 1);
    Operate("/Server/UpdateUserData", {{"PlayFabId", ann.Id()}, {"Data", Json::Object{{"GrantItems", "[]"}}}});
    const auto grants = ann.Do(GetUserDataRequest{{"GrantItems"}});
    EXPECT_THAT(grants.Data, ElementsAre(testing::Key("GrantItems")));
    // The version counts writes to the player's data as a whole: ann's save made it 1, and the
    // operator's write to another key makes it 2.
    EXPECT_EQ(grants.DataVersion, 2);

    const std::string large(3 << 20, 'x');
    ann.Do(UpdateUserDataRequest{{{"One", large}}});
    // One already takes 3 MiB, so a second value of that size is too much, and the small GameState
    // sent beside it must not be written either. The next request is refused for its own size, 3 +
    // 3 MiB in one body.
    EXPECT_EQ(ann.ErrorOf(UpdateUserDataRequest{{{"GameState", "new"}, {"Two", large}}}), Code::DataLengthExceeded);
    EXPECT_EQ(ann.ErrorOf(UpdateUserDataRequest{{{"GameState", large + large}}}), Code::BodyTooLarge);
    EXPECT_EQ(ann.Saved(), state);
}

TEST_F(PlayerTest, ADisplayNameIsShortVisibleAndOnePlayers) {
    const auto rename = [&](std::string name) { return bob.ErrorOf(UpdateUserTitleDisplayNameRequest{name}); };
    EXPECT_EQ(rename("aNN"), Code::NameNotAvailable);
    // 26 letters are one too many, while the 25 Cyrillic letters below pass although they take 50
    // bytes in UTF-8: characters are counted, not bytes. Bob taking his own name again is no
    // conflict.
    for (const char* bad : {"", "  ", "a\nb", "abcdefghijklmnopqrstuvwxyz"})
        EXPECT_EQ(rename(bad), Code::InvalidParams);
    for (const char* good : {"Bob", "абвгдеёжзийклмнопрстуфхцч"}) EXPECT_EQ(rename(good), std::nullopt);
}

TEST_F(PlayerTest, TheOperatorPublishesTitleDataAndNews) {
    Operate("/Admin/SetTitleData", {{"Key", "kept"}, {"Value", "old"}});
    Operate("/Admin/SetTitleData", {{"Key", "kept"}, {"Value", "new"}});
    Operate("/Admin/SetTitleData", {{"Key", "removed"}, {"Value", "x"}});
    Operate("/Admin/SetTitleData", {{"Key", "removed"}});
    EXPECT_THAT(ann.Do(GetTitleDataRequest{}).Data, ElementsAre(testing::Pair("kept", "new")));

    for (int day = 0; day < 11; ++day) {
        Operate("/Admin/AddNews", {{"Title", std::to_string(day)}, {"Body", "text"}});
        clock.Advance(Day);
    }
    const auto news = ann.Do(GetTitleNewsRequest{}).News;
    // Eleven items were published, titled 0 to 10, and the oldest drops out. The newest comes
    // first, stamped ten Days after the clock's start. The assertion ends the test before news[0]
    // could be read from an empty list.
    ASSERT_THAT(news, SizeIs(10));
    EXPECT_EQ(news[0].Title, "10");
    EXPECT_EQ(news[0].Timestamp, "2026-01-15T12:00:00.000Z");
}

TEST_F(PlayerTest, GrantedItemsStayUntilTheirOwnerRevokesThem) {
    Grant(ann, "GoldKey");
    Grant(ann, "HealthPotion", 5);
    const auto items = ann.Do(GetUserInventoryRequest{}).Inventory;
    ASSERT_THAT(items, SizeIs(2));
    EXPECT_EQ(items[0].RemainingUses, std::nullopt);
    EXPECT_EQ(items[1].RemainingUses, 5);

    ann.Do(RevokeInventoryItemsRequest{{{items[0].ItemInstanceId, ann.Id()}}});
    EXPECT_THAT(ann.Do(GetUserInventoryRequest{}).Inventory,
                ElementsAre(testing::Field(&ItemInstance::ItemClass, "HealthPotion")));
}

TEST_F(PlayerTest, LeaderboardsRankByValueThenByWhoCameFirst) {
    // A player without a score still sees themselves, with the value 0; bob, who has none either,
    // is not listed.
    EXPECT_EQ(Around(ann, 3), "0:Ann=0");
    TestPlayer& cat = Named("Cat");
    TestPlayer& dan = Named("Dan");
    bob.Score(5);
    ann.Score(5);
    EXPECT_EQ(Top(), "0:Bob=5 1:Ann=5");
    cat.Score(9);
    bob.Score(5);
    // Cat, Bob and Ann hold positions 0 to 2, Bob keeping his place although he sent the same 5
    // again. Dan has no score and stands at 3, so the window of three ends with him.
    EXPECT_EQ(Around(dan, 3), "1:Bob=5 2:Ann=5 3:Dan=0");
    dan.Score(7);
    cat.Score(1);

    // Restart runs after each pass, so the second pass reads the ranking back from the folder. At
    // either end of the board the window shifts to stay full: dan at 0 gets 0 to 2, cat at 3 gets
    // 1 to 3.
    for (int run = 0; run < 2; ++run, Restart()) {
        EXPECT_EQ(Top(), "0:Dan=7 1:Bob=5 2:Ann=5 3:Cat=1");
        EXPECT_EQ(Around(dan, 3), "0:Dan=7 1:Bob=5 2:Ann=5");
        EXPECT_EQ(Around(ann, 3), "1:Bob=5 2:Ann=5 3:Cat=1");
        EXPECT_EQ(Around(cat, 3), Around(ann, 3));
        EXPECT_EQ(Around(bob, 20), Top());
    }
    EXPECT_EQ(Board(ann, GetLeaderboardRequest{"Stages", 2, 1}), "2:Ann=5");
    EXPECT_EQ(Board(ann, GetLeaderboardRequest{"Stages", std::numeric_limits<int>::max()}), "");
    EXPECT_EQ(ann.ErrorOf(GetLeaderboardRequest{"Stages", -1}), Code::InvalidParams);
    EXPECT_EQ(ann.ErrorOf(GetLeaderboardRequest{"Stages", 0, 101}), Code::InvalidParams);

    // One bad entry rejects the whole request, so the 99 beside it must not count.
    EXPECT_EQ(cat.ErrorOf(UpdatePlayerStatisticsRequest{cat.Id(), {{"Stages", 99}, {"", 1}}}), Code::InvalidParams);
    EXPECT_EQ(Top(), "0:Dan=7 1:Bob=5 2:Ann=5 3:Cat=1");
    EXPECT_EQ(cat.Do(GetPlayerStatisticsRequest{}).Statistics.at(0).Value, 1);
}

TEST_F(PlayerTest, FriendshipIsOneSided) {
    ann.Do(AddFriendRequest{bob.Id()});
    EXPECT_EQ(ann.ErrorOf(AddFriendRequest{bob.Id()}), Code::UsersAlreadyFriends);
    EXPECT_EQ(ann.ErrorOf(AddFriendRequest{ann.Id()}), Code::InvalidParams);
    EXPECT_EQ(ann.ErrorOf(AddFriendRequest{"nobody"}), Code::AccountNotFound);
    EXPECT_THAT(bob.Do(GetFriendsListRequest{}).Friends, IsEmpty());
    bob.Do(RemoveFriendRequest{ann.Id()});

    const FriendInfo listed = ann.Do(GetFriendsListRequest{}).Friends.at(0);
    EXPECT_EQ(listed.FriendPlayFabId, bob.Id());
    EXPECT_EQ(listed.Profile.DisplayName, "Bob");
    ann.Do(RemoveFriendRequest{bob.Id()});
    EXPECT_THAT(ann.Do(GetFriendsListRequest{}).Friends, IsEmpty());
}

TEST_F(PlayerTest, ATicketReachesNothingOfAnotherPlayers) {
    ann.Save("private");
    ann.Score(5);
    Grant(ann, "GoldKey");
    const std::string item = ann.Do(GetUserInventoryRequest{}).Inventory.at(0).ItemInstanceId;

    EXPECT_EQ(bob.ErrorOf(UpdatePlayerStatisticsRequest{ann.Id(), {{"Stages", 0}}}), Code::NotAuthorized);
    EXPECT_EQ(bob.ErrorOf(DeletePlayerRequest{ann.Id()}), Code::NotAuthorized);
    EXPECT_EQ(bob.ErrorOf(RevokeInventoryItemsRequest{{{item, ann.Id()}}}), Code::NotAuthorized);
    // Naming himself with ann's item is no error but must revoke nothing of hers, as her inventory
    // at the end shows.
    bob.Do(RevokeInventoryItemsRequest{{{item, bob.Id()}}});

    const std::string ticket = bob.SignInAsGuest("Bob").SessionTicket;
    const Json body = Json::Object{{"PlayFabId", ann.Id()}, {"Data", Json::Object{{"GameState", "spoiled"}}}};
    const auto post = [&](const char* path) {
        return Fetch(
            {.url = path, .headers = {{"X-Authorization", ticket}, {"X-SecretKey", ticket}}, .body = body.Text()});
    };
    // The client paths act for the ticket's owner and disregard the PlayFabId in the body, so
    // "spoiled" lands in bob's data.
    for (const char* path : {"/Client/GetUserData", "/Client/GetUserInventory", "/Client/UpdateUserData"})
        EXPECT_THAT(post(path).body, testing::Not(testing::ContainsRegex("private|GoldKey|error"))) << path;
    for (const char* path :
         {"/Server/GetUserData", "/Server/UpdateUserData", "/Server/GrantItemsToUser",
          "/Server/UpdatePlayerStatistics", "/Server/DeletePlayer", "/Admin/SetTitleData", "/Admin/AddNews"}) {
        EXPECT_EQ(post(path).status, 401) << path;
        EXPECT_EQ(Fetch({.url = path, .body = body.Text()}).status, 401) << path;
    }

    EXPECT_EQ(ann.Saved(), "private");
    EXPECT_EQ(Top(), "0:Ann=5");
    EXPECT_THAT(ann.Do(GetUserInventoryRequest{}).Inventory, SizeIs(1));
}

TEST_F(PlayerTest, DeletingAPlayerLeavesNoByteOfThemInTheFolder) {
    TestPlayer& leaver = Named("Leaver");
    const std::string id = leaver.Id();
    const std::string google = SandboxGoogle::NewSecret();
    leaver.Do(AddUsernamePasswordRequest{"gone@example.org", "password", "Leaver"});
    leaver.Do(LinkGoogleAccountRequest{SandboxGoogle::AuthCode(google)});
    leaver.Do(AddOrUpdateContactEmailRequest{"gone@example.org"});
    leaver.Do(SendAccountRecoveryEmailRequest{"gone@example.org"});
    leaver.Do(WritePlayerEventRequest{"Feedback", Json::Object{{"body", "my opinion"}}});
    // A long value, replaced further down by a short one: the space the long one took up must hold
    // no trace after the deletion either.
    leaver.Save(std::string(50'000, 'x') + "my progress");
    leaver.Score(9);
    leaver.Do(AddFriendRequest{ann.Id()});
    Grant(leaver, "GoldKey");
    ann.Do(AddFriendRequest{id});
    ann.Score(5);
    Restart();
    EXPECT_EQ(Top(), "0:Leaver=9 1:Ann=5");

    const std::string traces[] = {id,           "Leaver",      "gone@example.org", SandboxGoogle::UserId(google),
                                  "my opinion", "my progress", "GoldKey",          "$argon2id"};
    // Finding the traces before the deletion proves that the search can see them, which gives
    // their later absence its meaning.
    for (const std::string& trace : traces) EXPECT_NE(Stored().find(trace), std::string::npos) << trace;
    leaver.Save("my progress");
    leaver.Do(DeletePlayerRequest{id});
    for (const std::string& trace : traces) EXPECT_EQ(Stored().find(trace), std::string::npos) << trace;

    EXPECT_EQ(leaver.Id(), "");
    EXPECT_EQ(Top(), "0:Ann=5");
    // Entries that others hold about the leaver go as well. The same device and name then make a
    // new account with another id.
    EXPECT_THAT(ann.Do(GetFriendsListRequest{}).Friends, IsEmpty());
    EXPECT_NE(Named("Leaver").Id(), id);
}

}  // namespace
}  // namespace quellmor

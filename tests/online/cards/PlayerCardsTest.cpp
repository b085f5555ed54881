/*
 * Checks player cards from end to end: storing and announcing the own card, fetching those of
 * others, reading JSON from other games and showing a card in the window. Build adds the screen
 * and opens the connection, which sends the own card, so a test sets up items and state before
 * calling it. After that the test reads the requests, each of which is handed out only once, and
 * plays the service's answers. A card that was announced or fetched is kept by the controller, and
 * later lookups of that player call back without a request.
 */
#include "core/events/EventHubs.h"
#include "online/cards/FakeGameService.h"
#include "online/cards/PlayFabPlayerInfoController.h"
#include "online/cards/PlayerCardScreen.h"
#include "online/cards/PlayerInfoController.h"
#include "platform/ui/text/RichText.h"
#include "platform/world/Sprite.h"
#include "presentation/ScreenTest.h"

namespace quellmor {
namespace {

using testing::Contains;
using testing::Not;

// Each field is present and valid, so reading this card and writing it again gives the same JSON.
constexpr const char* Brannoc = R"({"playFabId":"P2","displayName":"Brannoc","gender":1,"stage":7,"level":12,)"
                                R"("stats":[{"type":0,"value":250}],"equipments":["Sword"]})";

/// The friend list, as far as the card window asks it.
struct Friends final : Component, FriendRemoval {
    // P2 stays a friend even after RemoveFriend, which only records the call.
    bool IsFriend(const std::string& playFabId) const override { return playFabId == "P2"; }
    void RemoveFriend(const std::string& playFabId) override { removed.push_back(playFabId); }
    std::vector<std::string> removed;
};

class PlayerCardsTest : public ScreenTest {
protected:
    PlayerCardsTest() {
        playFab.playerId = "P1";
        configuration.classStats = OwnContent().configuration.classStats;
        state.characterName = "Aldwyn";
        configuration.characterTemplates = {"male", "female"};
        configuration.stats = {StatType::Attack, StatType::Defense, StatType::Health};
        configuration.looks = OwnContent().configuration.looks;
        // The window test dresses its hero in this item, so the collection needs its template.
        configuration.gameInventoryCollection.items.push_back(std::make_shared<Item>(
            OwnContent().configuration.gameInventoryCollection.GetTemplate("WayfarerSword")));
    }

    /// The cards and their window, once the test has set the game up.
    void Build() {
        // The frame lets the new components start before the connection opens. What the test
        // changes after this call can reach the service only through a later store of the card.
        window = &AddPlayerCardScreen(Root(), Rules(), service.api);
        Frame();
        service.Open();
    }

    PlayFabPlayerInfoController& Cards() const { return PlayFabPlayerInfoController::Instance(GetScene()); }

    /// The names of the cards that a lookup finds, as they arrive.
    void Find(const std::string& playFabId) {
        // A kept card calls back before this returns, any other one when its answer arrives. A
        // lookup that ends without a card adds nothing to the list.
        Cards().GetPlayerInfo(playFabId, Root(),
                              [this](const PlayerInfo& card) { found.push_back(card.displayName); });
    }
    // The key is a mere "k" whatever was asked for, so tests that use this rely on answers being
    // matched to requests by order and not by key.
    void AnswerProperty(const std::string& data) { service.Hear(R"({"type":6,"key":"k","data":)" + data + "}"); }

    /// The pictures that the window's hero is drawn with.
    std::vector<std::string> PreviewPictures() const {
        std::vector<std::string> pictures;
        // A lambda held in an auto variable cannot name itself, so it is handed in as its own
        // first argument to walk down the tree.
        const auto collect = [&pictures](const auto& self, const Object& object) -> void {
            object.ForEach<Sprite>([&](const Sprite& sprite) { pictures.push_back(sprite.PictureName()); });
            for (std::size_t i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i));
        };
        collect(collect, window->preview->Owner());
        return pictures;
    }

    // Its constructor takes the account service and the configuration by reference and runs before
    // the fixture's body, which only then fills them in.
    FakeGameService service{*this, Root(), playFab, configuration};
    // Null until Build, so a test must call that before it touches the window.
    PlayerInfoController* window = nullptr;
    std::vector<std::string> found;
};

TEST_F(PlayerCardsTest, TheOwnCardIsStoredForGoodThenAnnouncedToEveryone) {
    // Of these three only the sword may appear on the card: the ring is not equipped, and the
    // scroll is left out although it is.
    Give("Sword")->AddTag(ItemTag::Equipped);
    Give("Scroll")->AddTag(ItemTag::Equipped);
    Give("Ring");
    Build();

    const std::vector<Json> stores = service.Sent("SetPropertyRequest");
    ASSERT_EQ(stores.size(), 2u);
    // The login time is stored in the same round under another key. The test accepts either order
    // and picks the card by its key.
    const Json& store = stores[0]["key"].AsString() == "playerInfo:P1" ? stores[0] : stores[1];
    EXPECT_EQ(store["executorName"].AsString(), "P1");
    EXPECT_EQ(store["ttlMillis"].AsInteger(), -1);
    const Json& card = store["data"];
    EXPECT_EQ(card["playFabId"].AsString(), "P1");
    EXPECT_EQ(card["displayName"].AsString(), "Aldwyn");
    EXPECT_EQ(card["stage"].AsInteger(), state.stage);
    EXPECT_EQ(card["level"].AsInteger(), state.playerLevel);
    EXPECT_EQ(card["equipments"].Text(), R"(["Sword"])");
    EXPECT_FALSE(card["stats"].AsArray().empty());

    // Even success false counts as an answer and lets the announcement go out. Two stores were
    // waiting, yet one announcement follows, since the login time has none.
    service.Hear(R"({"type":5,"success":false})");
    service.Hear(R"({"type":5,"success":false})");
    const std::vector<Json> announced = service.Sent("PublishChannelMessageRequest");
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0]["channel"].AsString(), "quellmor-channel");
    EXPECT_EQ(announced[0]["broadcastOption"].AsInteger(), 0);
    EXPECT_EQ(announced[0]["payload"]["type"].AsInteger(), 2);
    // What is announced must equal what was stored, field for field.
    EXPECT_EQ(announced[0]["payload"]["playerInfo"], card);

    // The changes of a while are one card.
    for (int change = 0; change < 3; ++change) {
        ++state.playerLevel;
        HeroStatsEventsListener::Instance(GetScene()).onHeroStatsChanged.Raise();
        Run(0.5);
    }
    // The three changes took 1.5 seconds and nothing has gone out yet. One more interval brings a
    // single store for all of them.
    EXPECT_THAT(service.Sent("SetPropertyRequest"), IsEmpty());
    Run(PlayFabPlayerInfoController::PublishInterval);
    EXPECT_THAT(service.Sent("SetPropertyRequest"), testing::SizeIs(1));
    // Two further intervals without a change send nothing, so the interval gathers changes and
    // does not repeat the card.
    Run(PlayFabPlayerInfoController::PublishInterval * 2);
    EXPECT_THAT(service.Sent("SetPropertyRequest"), IsEmpty());

    // A change that leaves the card as it was, like the hero's first stats after the load, sends nothing.
    HeroStatsEventsListener::Instance(GetScene()).onHeroStatsChanged.Raise();
    Run(PlayFabPlayerInfoController::PublishInterval * 2);
    EXPECT_THAT(service.Sent("SetPropertyRequest"), IsEmpty());
}

TEST_F(PlayerCardsTest, TheLoginTimeIsStoredAtLoad) {
    // The stored time must equal the clock as it stood before Build ran its frames.
    const std::int64_t loaded = clock.Now();
    Build();
    const std::vector<Json> stores = service.Sent("SetPropertyRequest");
    // Two stores are waiting, so the search goes by key: the projection hands the key of each
    // request to the comparison.
    const auto login =
        std::ranges::find(stores, Json("loginTime:P1"), [](const Json& store) { return store["key"]; });
    ASSERT_NE(login, stores.end());
    // The whole text is compared, which fixes the order of the fields too, with the type at the
    // end.
    EXPECT_EQ(login->Text(), R"({"executorName":"P1","key":"loginTime:P1","ttlMillis":-1,"data":{"value":)" +
                                 std::to_string(loaded) +
                                 R"(},"type":"com.dorvanse.gameservice.dto.SetPropertyRequest"})");
}

TEST_F(PlayerCardsTest, AnnouncedCardsAreKeptAndServedWithoutAsking) {
    Build();
    service.Sent();
    // The type arrives as the string "2", though the game itself writes the number 2, so a card
    // must be accepted in this form as well.
    service.HearOnChannel("quellmor-channel", std::string(R"({"type":"2","playerInfo":)") + Brannoc + "}");
    // The roulette shares the channel, and a card must name its player.
    service.HearOnChannel("quellmor-channel", R"({"type":0,"playerInfo":{"playFabId":"P3","displayName":"Cora"}})");
    service.HearOnChannel("quellmor-channel", R"({"type":2,"playerInfo":{"displayName":"Nobody"}})");
    Find("P2");
    EXPECT_THAT(found, ElementsAre("Brannoc"));
    EXPECT_THAT(service.Sent("GetPropertyRequest"), IsEmpty());

    // P3 was named only in a message of type 0, from which no card is kept, so this lookup has to
    // ask.
    Find("P3");
    EXPECT_THAT(service.Sent("GetPropertyRequest"), testing::SizeIs(1));
}

TEST_F(PlayerCardsTest, AFetchedCardCallsBackOnlyWhenItIsThatPlayersCard) {
    Build();
    service.Sent();
    // Nothing is kept yet, and lookups of the same player are not merged: three calls send three
    // requests, each with an answer of its own.
    Find("P2");
    Find("P2");
    Find("P2");
    const std::vector<Json> asked = service.Sent("GetPropertyRequest");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].Text(), R"({"executorName":"P2","key":"playerInfo:P2",)"
                               R"("type":"com.dorvanse.gameservice.dto.GetPropertyRequest"})");
    // The null and the card of P9 each use up one waiting lookup without a callback. The third
    // lookup is still there for the right card, which calls back once and is kept.
    AnswerProperty("null");
    AnswerProperty(R"({"playFabId":"P9","displayName":"Impostor"})");
    EXPECT_THAT(found, IsEmpty());
    AnswerProperty(Brannoc);
    EXPECT_THAT(found, ElementsAre("Brannoc"));

    Find("P2");
    EXPECT_THAT(found, ElementsAre("Brannoc", "Brannoc"));
    EXPECT_THAT(service.Sent("GetPropertyRequest"), IsEmpty());
}

TEST_F(PlayerCardsTest, CardsFromOtherGamesLoseWhatThisOneCannotRead) {
    // The text that arrives, whether a card comes out of it, and that card as it is written again;
    // the last is left empty where none comes out.
    struct Case {
        const char* data;
        bool read;
        const char* card;
    };
    // How much is lost depends on where the fault is. A bad list entry goes alone: of "Sword", 5,
    // null and "" only the first stays, and stat type 99 goes while type 2 stays. Gender 7 falls
    // back to 0. A missing or numeric player id, or a stage that is text, costs the whole card.
    const Case cases[] = {
        {Brannoc, true, Brannoc},
        // As the JSON text of a card.
        {R"("{\"playFabId\":\"P2\",\"displayName\":\"Brannoc\"}")", true,
         R"({"playFabId":"P2","displayName":"Brannoc","gender":0,"stage":0,"level":0,"stats":[],"equipments":[]})"},
        {R"({"playFabId":"P2","gender":7,"stats":[{"type":99,"value":1},{"type":2,"value":30}],)"
         R"("equipments":["Sword",5,null,""]})",
         true,
         R"({"playFabId":"P2","displayName":"","gender":0,"stage":0,"level":0,"stats":[{"type":2,"value":30}],)"
         R"("equipments":["Sword"]})"},
        {R"({"displayName":"Brannoc"})", false, ""},
        {R"({"playFabId":"P2","stage":"seven"})", false, ""},
        {R"({"playFabId":7})", false, ""},
        {R"("{not json")", false, ""},
        {R"([1,2])", false, ""},
        {"null", false, ""},
    };
    for (const Case& test : cases) {
        const std::optional<PlayerInfo> card = ReadPlayerInfo(Json::Parse(test.data));
        ASSERT_EQ(card.has_value(), test.read) << test.data;
        if (card) {
            // Fields that the input lacked must be written with their defaults, such as stage 0
            // and an empty list of stats.
            EXPECT_EQ(WritePlayerInfo(*card), Json::Parse(test.card)) << test.data;
        }
    }
}

TEST_F(PlayerCardsTest, TheWindowDressesTheHeroAsItsPlayerDoesAndNamesThemPlainly) {
    Build();
    const PlayerInfo ann{.playFabId = "P2",
                         .displayName = "<color=#FF0000>Ann</color><br>",
                         .gender = PlayerGender::Female,
                         .stage = 7,
                         .level = 12,
                         // This game has no item of the first, and draws no look for the second.
                         .equipments = {"NoSuchItem", "Sword", "WayfarerSword"}};
    window->SetPlayerInfo(ann);
    window->Open();
    Run(0.5);
    // Strip takes markup out, so getting the full name back means that its tags were put in as
    // plain text. Set as markup, they would be gone and only "Ann" left.
    EXPECT_EQ(RichText::Strip(window->nickname->Text()), ann.displayName);
    EXPECT_THAT(Texts("card/description"), ElementsAre("Level 12 · Stage 7"));
    EXPECT_THAT(PreviewPictures(), Contains("hero/female-body"));
    EXPECT_THAT(PreviewPictures(), Contains("wear/WayfarerSword"));
    // No stats: a row for each configured one, without a value.
    EXPECT_THAT(Texts("card/stats/Attack/value"), ElementsAre("-"));
    EXPECT_THAT(Texts("card/stats/Health/value"), ElementsAre("-"));

    // The open window gets a second card, and nothing of the first may linger: the body changes
    // and the sword goes. With one stat known the "-" is gone too: Health shows 90, and Attack has
    // no value at all.
    window->SetPlayerInfo({.playFabId = "P3", .gender = PlayerGender::Male, .stats = {{StatType::Health, 90}}});
    Frame();
    EXPECT_THAT(PreviewPictures(), Contains("hero/male-body"));
    EXPECT_THAT(PreviewPictures(), Not(Contains("wear/WayfarerSword")));
    EXPECT_THAT(Texts("card/stats/Health/value"), ElementsAre("90"));
    EXPECT_THAT(Texts("card/stats/Attack/value"), IsEmpty());
}

TEST_F(PlayerCardsTest, OnlyAFriendsCardOffersTheRemoval) {
    Build();
    auto& friends = Spawn<Friends>();
    // Only P2 is a friend to this service, so the first card below, of P3, must not offer the
    // button.
    window->friendService = friends;
    int released = 0;
    window->onFriendRemove.Add(Root(), [&released] { ++released; });

    window->SetPlayerInfo(*ReadPlayerInfo(Json::Parse(R"({"playFabId":"P3","displayName":"Cora"})")));
    window->Open();
    Run(0.5);
    EXPECT_THAT(Seen("card/remove"), IsEmpty());

    // The window is still open, so the button must appear with the new card alone, without opening
    // it again.
    window->SetPlayerInfo(*ReadPlayerInfo(Json::Parse(Brannoc)));
    Frame();
    Tap("card/remove");
    Run(0.5);
    // One tap has three results: the event is raised once, P2 is passed to the friend service, and
    // the window closes.
    EXPECT_EQ(released, 1);
    EXPECT_THAT(friends.removed, ElementsAre("P2"));
    EXPECT_FALSE(window->IsOpen());
}

}  // namespace
}  // namespace quellmor

/*
 * Checks the HTTP side of the game service: how its address is chosen, what feedback sends and how
 * news are cached. Feedback goes over a real loopback socket on which the test plays the server,
 * while news come from the PlayFab fake and are answered by hand. The configured address is
 * changed in the middle of tests and is expected to take effect on the next call.
 */
#include <cctype>

#include <fmt/core.h>

#include "online/OnlineTest.h"
#include "online/gameservice/GameServiceApiSettings.h"
#include "online/rest/GameServiceRestApi.h"
#include "platform/json/Records.h"
#include "platform/net/ServiceCredentials.h"
#include "support/TestSocket.h"

namespace quellmor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The length of 0 tells the client that the answer ends with its headers, so it need not wait for
// the connection to close.
constexpr const char* Ok = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";

// Header names may come in any case, so both sides of a comparison are lowered. The cast to
// unsigned char is needed because tolower is undefined for negative values, which bytes outside
// ASCII can have in a plain char.
std::string Lowered(std::string text) {
    for (char& each : text) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return text;
}

// Doubled braces stand for single ones in the format. The two texts are put in without escaping,
// so they must hold no quotes or backslashes. Language 0 is the English text and 1 the Russian.
std::string NewsText(const char* english, const char* russian) {
    return fmt::format(R"({{"key": "", "values": [{{"lang": 0, "value": "{}"}}, {{"lang": 1, "value": "{}"}}]}})",
                       english, russian);
}

TitleNewsItem News(std::string id, std::string title, std::string time = "2026-01-05T12:00:00.000Z") {
    return {std::move(id), std::move(time), NewsText(title.c_str(), "Заголовок"), NewsText("Body", "Текст")};
}

struct RestApiTest : OnlineTest {
    GameServiceRestApi& Rest() const { return GameServiceRestApi::Instance(game.GetScene()); }

    /// The ids of every list that the consumer was given, one text a call.
    std::vector<std::string> answers;
    // Adds one entry for each time the consumer is called. An empty list would add an empty text,
    // which tells it apart from no call at all.
    void AskForNews() {
        Rest().GetNews([this](const std::vector<NewsItem>& news) {
            std::string ids;
            for (const NewsItem& item : news) ids += (ids.empty() ? "" : " ") + item.newsId;
            answers.push_back(ids);
        });
    }
};

TEST(GameServiceRestApi, TheCredentialsAreSettingsThatDefaultToTheServersOwn) {
    // The record names neither credential, so both keep the values of a newly made
    // ServiceCredentials.
    const auto settings = FromJsonText<GameServiceApiSettings>(R"({"wsEndpoint": ""})", JsonStyle::Content);
    EXPECT_EQ(settings.restUser, ServiceCredentials().user);
    EXPECT_EQ(settings.restPassword, ServiceCredentials().password);
    const auto set =
        FromJsonText<GameServiceApiSettings>(R"({"restUser": "ops", "restPassword": "Grüße"})", JsonStyle::Content);
    EXPECT_EQ(set.restUser, "ops");
    EXPECT_EQ(set.restPassword, "Grüße");
}

TEST_F(RestApiTest, TheAddressIsTheConfiguredOneAsItStandsOrElseNone) {
    // The path is added to the address just as it is written, so a final slash gives a double one.
    // An address of nothing but blanks counts as none.
    const struct {
        const char* configured;
        std::optional<std::string> url;
    } cases[] = {
        {"", std::nullopt},
        {" \t", std::nullopt},
        {"https://gs.example.org", "https://gs.example.org/api/feedback/create"},
        {"https://gs.example.org/", "https://gs.example.org//api/feedback/create"},
    };
    for (const auto& each : cases) {
        // Changed while the service is already running, so the address has to be read at each call
        // and not kept from the start.
        content.configuration.gameServiceUrl = each.configured;
        EXPECT_EQ(Rest().TryGetGameServiceUrl(GameServiceRestApi::FeedbackPath), each.url) << each.configured;
    }
}

TEST_F(RestApiTest, WithoutAConfiguredAddressTheGamesOwnServerTakesTheCalls) {
    // Here the final slash of the server's own address is dropped before the path is added, unlike
    // that of a configured one.
    GameServiceRestApi& own = game.Root().AddChild().Add<GameServiceRestApi>(
        OfflineGameService::Instance(game.GetScene()), "http://127.0.0.1:8080/", GameServiceCredentials{});
    EXPECT_EQ(own.TryGetGameServiceUrl(GameServiceRestApi::EventsPath), "http://127.0.0.1:8080/api/events/create");
    // A configured address wins over the server's own, even when it is set after the component was
    // made.
    content.configuration.gameServiceUrl = "https://gs.example.org";
    EXPECT_EQ(own.TryGetGameServiceUrl(GameServiceRestApi::EventsPath), "https://gs.example.org/api/events/create");
}

TEST_F(RestApiTest, FeedbackSendsItsEventFirstAndThenItselfWithTheCredentials) {
    LaunchWith(Save);
    Rest().SubmitFeedback({"Lost sword", "It vanished"});
    // The PlayFab event goes out without an address too. Only the calls to the game service are
    // left out.
    EXPECT_EQ(playFab.Answer<WritePlayerEventRequest>().EventName, "Feedback");
    EXPECT_THAT(game.TakeLog(Log::Level::Info), testing::Not(testing::Contains(HasSubstr("PUT url"))));

    // The socket listens before its address is configured, so the call below has something to
    // connect to.
    const TestSocket listener = TestSocket::Listen();
    content.configuration.gameServiceUrl = fmt::format("http://127.0.0.1:{}", listener.Port());
    Rest().SubmitFeedback({"Lost sword", "It vanished"});
    // One accepted connection carries both requests. The event is read and answered first, and the
    // feedback is then read from the same peer.
    const TestSocket peer = listener.Accept();
    // Reads up to the end of the JSON body. The event data is an object within the body, so it
    // closes with two braces, while the flat feedback body ends with a quote and one brace.
    const std::string event = peer.Read("}}");
    peer.Write(Ok);
    const std::string feedback = peer.Read("\"}");
    peer.Write(Ok);

    const std::string authorization = "authorization: " + Lowered(ServiceCredentials().Authorization());
    EXPECT_THAT(event, StartsWith("PUT /api/events/create HTTP/1.1"));
    EXPECT_THAT(Lowered(event), AllOf(HasSubstr(authorization), HasSubstr("content-type: application/json")));
    EXPECT_THAT(event, HasSubstr(R"({"playerId":"PLAYER1","eventName":"Feedback",)"
                                 R"("eventData":{"title":"Lost sword","body":"It vanished"}})"));
    EXPECT_THAT(feedback, StartsWith("PUT /api/feedback/create HTTP/1.1"));
    EXPECT_THAT(Lowered(feedback), HasSubstr(authorization));
    EXPECT_THAT(feedback, HasSubstr(R"({"title":"Lost sword","body":"It vanished"})"));
    // Gives the game time to take up the answers, which is when they reach the log.
    game.Run(0.5);
    EXPECT_THAT(game.TakeLog(Log::Level::Info), testing::Contains(HasSubstr("Response [200]")));
}

TEST_F(RestApiTest, NewsAreFetchedOnceARunningFetchIsOverAndServedFromTheCacheForAWhile) {
    LaunchWith(Save);
    AskForNews();
    AskForNews();
    EXPECT_EQ(playFab.Waiting<GetTitleNewsRequest>(), 1);
    const GetTitleNewsRequest asked = playFab.Answer<GetTitleNewsRequest>(
        {.News = {News("b", "Second"),
                  News("a", "First"),
                  {"bad", "2026-01-05T12:00:00.000Z", "not a record", NewsText("", "")}}});
    EXPECT_EQ(asked.Count, std::nullopt);
    // Two asks led to one entry: the ask made while the fetch was running got no answer, not even
    // later. The item whose title is not a record is left out, and the rest keep the order of the
    // answer.
    EXPECT_THAT(answers, ElementsAre("b a"));

    AskForNews();
    EXPECT_EQ(playFab.Waiting<GetTitleNewsRequest>(), 0);
    EXPECT_THAT(answers, ElementsAre("b a", "b a"));

    // Past the interval: a news item seen before keeps its place, and one that left the news stays.
    game.clock.Advance(static_cast<double>(Rest().newsUpdateIntervalMillis) / 1000);
    AskForNews();
    playFab.Answer<GetTitleNewsRequest>({.News = {News("c", "Third"), News("a", "First, amended")}});
    // The new item "c" goes to the end, although it came first in the answer.
    EXPECT_THAT(answers, ElementsAre("b a", "b a", "b a c"));
}

TEST_F(RestApiTest, AFailedFetchAnswersNobodyAndTheNextOneAsksAgain) {
    LaunchWith(Save);
    AskForNews();
    playFab.Fail<GetTitleNewsRequest>();
    EXPECT_THAT(answers, testing::IsEmpty());
    // The clock has not moved, so this works only if a failure both ends the running fetch and
    // leaves the cache interval unstarted.
    AskForNews();
    playFab.Answer<GetTitleNewsRequest>({.News = {News("a", "First", "2026-01-05T12:34:56.789Z")}});
    EXPECT_THAT(answers, ElementsAre("a"));

    NewsItem seen;
    // Served from the cache within the call itself, so the item is filled in by the next line.
    Rest().GetNews([&seen](const std::vector<NewsItem>& news) { seen = news.at(0); });
    // 34 minutes and 56.789 seconds are 2,096,789 ms, so the fraction of a second must survive the
    // parsing.
    EXPECT_EQ(seen.timestamp, ManualClock::DefaultStart + ((34 * 60) + 56) * 1000 + 789);
    EXPECT_EQ(seen.title.values.at(1).value, "Заголовок");
}

}  // namespace
}  // namespace quellmor

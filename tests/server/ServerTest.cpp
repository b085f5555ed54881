/*
 * Tests the server at its edges: malformed and stalled connections, outages, refused disk writes,
 * failed starts and file permissions. Raw sockets send requests that the game's client would not
 * form, and one test turns this round by answering the client in the server's place. Tests that
 * need other limits or costs set options and then call Restart, since options are handed over when
 * a server is constructed.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>

#include "server/ServerFixture.h"
#include "server/storage/Database.h"
#include "support/TestSocket.h"

namespace quellmor {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using ServerTest = ServerFixture;

std::string Login(std::string_view body) {
    // Asking the server to close the connection lets a later Read() run to the end of the answer.
    return fmt::format(
        "POST /Client/LoginWithCustomID HTTP/1.1\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(),
        body);
}

TEST_F(ServerTest, BadRequestsGetAnErrorAndOthersAreStillServed) {
    options.limits.bodyBytes = 1000;
    Restart();
    // The limit of 1000 bytes decides several cases: a chunk announced as FFFF, 65,535 bytes, is
    // refused before its data is sent, while 900 nested brackets fit and must be turned down as
    // JSON. The byte FF cannot occur in UTF-8.
    const std::tuple<std::string, int, Code> cases[] = {
        {"\x16\x03\x01 nonsense\r\n\r\n", 400, Code::InvalidRequest},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400, Code::InvalidRequest},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413, Code::BodyTooLarge},
        {"POST / HTTP/1.1\r\nX: " + std::string(20'000, 'x'), 413, Code::BodyTooLarge},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nFFFF\r\n", 413, Code::BodyTooLarge},
        {Login(std::string(1 << 20, 'x')), 413, Code::BodyTooLarge},
        {"GET /Client/GetUserData HTTP/1.0\r\n\r\n", 404, Code::InvalidRequest},
        {"GET /../secret-key HTTP/1.0\r\n\r\n", 404, Code::InvalidRequest},
        {Login(""), 400, Code::InvalidParams},
        {Login("null"), 400, Code::InvalidParams},
        {Login(R"({"CustomId":)"), 400, Code::InvalidParams},
        {Login(R"({"CustomId":5})"), 400, Code::InvalidParams},
        {Login("{\"CustomId\":\"\xFF\"}"), 400, Code::InvalidParams},
        {Login(std::string(900, '[')), 400, Code::InvalidParams},
    };
    for (const auto& [request, status, code] : cases) {
        SCOPED_TRACE(request.substr(0, 120));
        const TestSocket peer = TestSocket::Connect(options.port);
        peer.Write(request);
        EXPECT_THAT(peer.Read("\r\n\r\n"), StartsWith(fmt::format("HTTP/1.1 {}", status)));
        const Json envelope = Json::Parse(peer.Read());
        EXPECT_EQ(envelope["error"].AsString(), NameOf(code));
        EXPECT_EQ(envelope["errorCode"].AsInteger(), static_cast<int>(code));
    }
    Guest("phone").Save("fine");
}

TEST_F(ServerTest, StalledPeersHoldUpNeitherOthersNorTheStopAndAreClosed) {
    const auto stall = [&] {
        std::vector<TestSocket> peers;
        const std::string request = Login(R"({"CustomId":"slow"})");
        // One peer sends nothing, one stops after 20 bytes, inside the request line, and one lacks
        // just the last byte of the body.
        for (const std::size_t sent : {std::size_t{0}, std::size_t{20}, request.size() - 1})
            peers.emplace_back(TestSocket::Connect(options.port)).Write(request.substr(0, sent));
        return peers;
    };
    // With a day of patience the server will not give up on the peers, so the save and the next
    // Restart have to get past open connections. The variable waiting holds them open until then.
    options.limits.patience = 24h;
    Restart();
    const auto waiting = stall();
    Guest("phone").Save("fine");

    options.limits.patience = 100ms;
    Restart();
    // An empty read means that the connection was closed without an answer.
    for (const TestSocket& peer : stall()) EXPECT_EQ(peer.Read(), "");
}

TEST_F(ServerTest, TheGameHearsOfAnOutageAndCarriesOnAfterIt) {
    TestPlayer& ann = Guest("phone");
    server.reset();
    EXPECT_EQ(ann.ErrorOf(GetUserDataRequest{}), Code::ConnectionError);
    EXPECT_EQ(ann.notices, 1);
    Restart();
    ann.Save("back");
    EXPECT_EQ(ann.notices, 1);
}

TEST_F(ServerTest, StoppingInTheMiddleOfCallsEndsEachOfThemOnce) {
    // Costlier hashing makes it likely that registrations are still under way when the last guest
    // login is answered and the server stops.
    options.passwordCost = PasswordCost::Standard;
    Restart();
    int answers = 0;
    const auto count = [&](const auto&) { ++answers; };
    for (int index = 0; index < 10; ++index) {
        const std::string email = fmt::format("{}@example.org", index);
        NewDevice().client.Call(RegisterPlayFabUserRequest{email, "password"}, count, count);
        NewDevice().client.Call(LoginWithCustomIdRequest{email, true}, count, count);
    }
    players.back().Wait();
    server.reset();
    for (const TestPlayer& player : players) player.Wait();
    // Ten registrations and ten logins, counted on success and failure alike, so a lost or doubled
    // answer would miss 20.
    EXPECT_EQ(answers, 20);
}

TEST_F(ServerTest, AnAnswerThatIsNotTheServicesIsNeverASuccess) {
    const std::tuple<int, std::string, Code> cases[] = {
        {200, "<html>", Code::JsonParseError},
        {200, "", Code::JsonParseError},
        {200, "{}", Code::JsonParseError},
        {200, R"({"data":{"PlayFabId":7,"SessionTicket":"t"}})", Code::JsonParseError},
        {200, R"({"data":{}})", Code::JsonParseError},
        {200, R"({"data":{"Error":{"Message":"failed"}}})", Code::Unknown},
        {400, R"({"errorCode":77777,"errorMessage":"new"})", Code::Unknown},
        {502, "Bad Gateway", Code::ServiceUnavailable},
    };
    const TestSocket listener = TestSocket::Listen();
    for (const auto& [status, body, code] : cases) {
        const std::jthread impostor([&] {
            const TestSocket peer = listener.Accept();
            // Waits for the end of the client's request body. The reply states no length, so its
            // body ends when peer is closed on leaving the thread.
            peer.Read(R"("quellmor"})");
            peer.Write(fmt::format("HTTP/1.1 {} X\r\n\r\n{}", status, body));
        });
        TestPlayer player(fmt::format("http://127.0.0.1:{}/", listener.Port()));
        EXPECT_EQ(player.ErrorOf(LoginWithCustomIdRequest{"phone"}), code) << body;
        // A reply that makes no sense, or a 502, counts as an outage and raises a notice. A
        // failure that the reply itself states, though not by a known code, does not.
        EXPECT_EQ(player.notices, code == Code::Unknown ? 0 : 1) << body;
    }
}

TEST_F(ServerTest, AWriteThatTheDiskRefusesIsNotAcknowledged) {
    TestPlayer& ann = Guest("phone");
    ann.Save("kept");
    ann.Score(1);
    const auto top = [&] { return ann.Do(GetLeaderboardRequest{"Stages"}).Leaderboard.at(0).StatValue; };
    EXPECT_EQ(top(), 1);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowering just the soft limit lets the test raise it again. With SIGXFSZ ignored, a write
    // past the limit fails with an error instead of ending the process, which server and test
    // share.
    const rlimit full{1, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // Kept in variables and checked once the limit is back, because test output going to a file
    // would be refused as well.
    const auto saving = ann.ErrorOf(UpdateUserDataRequest{{{"GameState", "lost"}}});
    const auto scoring = ann.ErrorOf(UpdatePlayerStatisticsRequest{ann.Id(), {{"Stages", 2}}});
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(saving, Code::InternalServerError);
    EXPECT_EQ(scoring, Code::InternalServerError);
    EXPECT_EQ(ann.notices, 2);
    EXPECT_EQ(ann.Saved(), "kept");
    // The ranking must not run ahead of what was stored.
    EXPECT_EQ(top(), 1);
    ann.Save("room again");
}

TEST_F(ServerTest, StartingSaysWhatIsInTheWay) {
    const auto refusal = [&](const ServerOptions& bad, const char* words) {
        EXPECT_THAT([&] { Server(clock, bad); }, ThrowsMessage<std::runtime_error>(HasSubstr(words)));
    };
    const TemporaryFolder other;
    // The order matters: other has to be intact for the port check, then its database gets a
    // higher version, and last it is overwritten with bytes that are no SQLite file. The path
    // below the secret file cannot become a folder, as its parent is a plain file.
    refusal({.dataFolder = folder.Path()}, "already running");
    refusal({.dataFolder = server->SecretFile() / "below"}, "Cannot write to the data folder");
    refusal({.dataFolder = other.Path(), .port = options.port}, "already in use");

    Database(other.Path() / "quellmor.sqlite").Execute("PRAGMA user_version = 999");
    refusal({.dataFolder = other.Path()}, "newer version");
    ReplaceFile(other.Path() / "quellmor.sqlite", std::string(4096, 'x'));
    refusal({.dataFolder = other.Path()}, "not a database");
}

TEST_F(ServerTest, TheSecretIsPrivateAndOutlivesARestart) {
    const std::string secret = ReadFile(server->SecretFile());
    Restart();
    EXPECT_EQ(ReadFile(server->SecretFile()), secret);
    using std::filesystem::perms;
    // Mode 0600: the owner may read and write, group and others nothing.
    for (const char* name : {"secret-key", "quellmor.sqlite"})
        EXPECT_EQ(status(folder.Path() / name).permissions(), perms::owner_read | perms::owner_write) << name;
}

TEST_F(ServerTest, PagesNeedNoLogin) {
    EXPECT_THAT(Fetch({.method = "GET", .url = "/terms"}).body, HasSubstr("Условия использования"));
    EXPECT_THAT(Fetch({.method = "GET", .url = "/privacy?from=game"}).body, HasSubstr("<h1>Privacy</h1>"));
    EXPECT_THAT(Fetch({.method = "GET", .url = "/recover"}).body, HasSubstr("Client/ResetPassword"));
}

}  // namespace
}  // namespace quellmor

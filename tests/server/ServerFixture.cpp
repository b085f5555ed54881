/*
 * Runs a server inside the test process and lets tests call it as a player, as the operator or
 * with bare HTTP requests. The constructor starts it first, then keeps the port it got in options,
 * so that later restarts answer at the url the players already hold.
 */
#include "server/ServerFixture.h"

#include "platform/net/Url.h"

namespace quellmor {

using namespace std::chrono_literals;

LoginResult TestPlayer::SignInAsGuest(const std::string& device) {
    return Do(LoginWithCustomIdRequest{.CustomId = device, .CreateAccount = true});
}

void TestPlayer::Save(const std::string& state) {
    Do(UpdateUserDataRequest{{{"GameState", state}}});
}

std::string TestPlayer::Saved() {
    // Indexing makes an empty entry when the key is missing, hence the empty result.
    return Do(GetUserDataRequest{{"GameState"}}).Data["GameState"].Value;
}

void TestPlayer::Score(int stage) {
    Do(UpdatePlayerStatisticsRequest{Id(), {{"Stages", stage}}});
}

void TestPlayer::Wait() const {
    if (!replies.DeliverAll(60s)) throw std::runtime_error("A call was never answered");
}

ServerFixture::ServerFixture() {
    Restart();
    url = server->Url();
    options.port = Url::Parse(url)->port;
}

ServerFixture::~ServerFixture() {
    // Stopping first means that errors logged during the shutdown are caught too.
    server.reset();
    EXPECT_THAT(log.Take(Log::Level::Error), testing::IsEmpty());
}

void ServerFixture::Restart() {
    // emplace destroys the old server before building the new one, which matters as two cannot
    // hold the same folder or port.
    server.emplace(clock, options);
}

TestPlayer& ServerFixture::NewDevice() {
    return players.emplace_back(url);
}

TestPlayer& ServerFixture::Guest(const std::string& device) {
    TestPlayer& player = NewDevice();
    player.SignInAsGuest(device);
    return player;
}

HttpResponse ServerFixture::Fetch(HttpRequest request) const {
    const ReplyQueue replies;
    HttpClient client(replies);
    HttpResponse answer;
    request.url.insert(0, url);
    client.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    replies.DeliverAll(60s);
    return answer;
}

Json ServerFixture::Operate(const std::string& path, const Json::Object& body) const {
    std::string secret = ReadFile(server->SecretFile());
    // The file ends with one character that is not part of the secret.
    secret.pop_back();
    return Json::Parse(Fetch({.url = path, .headers = {{"X-SecretKey", secret}}, .body = Json(body).Text()}).body);
}

std::string ServerFixture::Stored() const {
    std::string bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        // File names count too, since mails are named after the player's id.
        if (entry.is_regular_file()) bytes += entry.path().filename().string() + ReadFile(entry.path());
    }
    return bytes;
}

}  // namespace quellmor

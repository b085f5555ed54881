/*
 * Sends the game service malformed, oversized and unread traffic and checks which of it costs a
 * connection. Broken messages inside sound frames are ignored, while broken frames and messages
 * over the limit end the connection they came on. The tests mostly prove that nothing happened by
 * asking an OnlineRequest afterwards, since its answer has type 7 and a stray reply ahead of it
 * would show. The last two tests cover a listener that never reads and one that keeps up.
 */
#include <random>
#include <set>
#include <thread>

#include "server/gameservice/GameServiceFixture.h"

namespace quellmor {
namespace {

using testing::HasSubstr;
using GameServiceLimitsTest = GameServiceFixture;

constexpr std::size_t MaxMessageBytes = 16 << 20;

/// A message of exactly that many bytes, which the service reads and ignores.
std::string Padded(std::size_t bytes) {
    // The opening takes 25 bytes and the closing quote and brace 2, so 16777216 bytes need
    // 16777189 fillers. Fewer than 27 bytes would wrap the unsigned subtraction.
    std::string message = R"({"type":"unknown","pad":")";
    message.append(bytes - message.size() - 2, 'x');
    return message + "\"}";
}

TEST_F(GameServiceLimitsTest, BrokenMessagesAreIgnored) {
    const Player alice = SignIn("alice");
    const auto socket = Connect(alice);

    const std::string request = OnlineRequest(alice.id).Text();
    std::vector<std::string> broken = {
        "", "null", "5", "[]", "\"text\"", std::string(100'000, '['), "{\"type\":\"\xff\xfe\"}", R"({"type":7})"};
    // Cuts the request after 1, 8, 15 and so on bytes, but never at its full length, which would
    // be a valid request.
    for (std::size_t length = 1; length < request.size(); length += 7) broken.push_back(request.substr(0, length));
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(8);
    for (int message = 0; message < 50; ++message) {
        std::string bytes(random() % 300, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        broken.push_back(std::move(bytes));
    }
    for (const std::string& bytes : broken) socket->SendRaw(bytes);
    // A text frame is not the game's, even when it holds a request.
    socket->SendRaw(GameRequest("ListenChannelRequest", {{"channel", "quellmor-channel"}}).Text(), false);
    // Ask returns whatever message comes next, so a reply of another type to anything above would
    // fail here.
    EXPECT_EQ(socket->Ask(OnlineRequest(alice.id))["type"], Json(7));

    // Members of the wrong kinds: whatever has an answer still gets one.
    const Json::Object wrong = {
        {"channel", 5},        {"payload", "x"},        {"broadcastOption", "all"}, {"playFabId", 3},
        {"queueName", 1},      {"key", Json::Object{}}, {"data", Json::Array{1}},   {"executorName", Json::Array{}},
        {"ttlMillis", "soon"}, {"mapName", false},      {"value", Json()}};
    const char* records[] = {"ListenChannelRequest", "PublishChannelMessageRequest",
                             "SetPlayFabIdRequest",  "SaveQueueDataRequest",
                             "GetQueueDataRequest",  "DeleteQueueDataRequest",
                             "SetPropertyRequest",   "GetPropertyRequest",
                             "OnlineRequest",        "MapPutRequest",
                             "MapDeleteRequest",     "MapReadAllRequest"};
    // Each record gets the whole set of wrong members, so the ones it does read are among them.
    for (const char* record : records) socket->Send(GameRequest(record, wrong));
    std::multiset<std::int64_t> types;
    // Twelve requests bring nine answers: publishing, announcing an id and clearing a queue have
    // none. A multiset is compared because answers of different types may come in any order.
    for (int answer = 0; answer < 9; ++answer) types.insert(socket->Next()["type"].AsInteger());
    EXPECT_EQ(types, (std::multiset<std::int64_t>{1, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Shows that no tenth answer was waiting and that the connection still works.
    EXPECT_EQ(socket->Ask(OnlineRequest(alice.id))["type"], Json(7));
}

TEST_F(GameServiceLimitsTest, BrokenFramesEndOnlyTheirConnection) {
    const Player alice = SignIn("alice");
    const auto watcher = Connect(alice);
    std::mt19937 random(9);
    std::string noise(5000, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    // In these headers 0x82 is a final binary frame. The next byte holds the mask bit and the
    // length: 0x05 is five bytes unmasked, 0x85 five bytes masked, and 0x7E says that a two-byte
    // length follows.
    const std::string frames[] = {
        noise,
        std::string("\x82\x05hello", 7),                              // unmasked, which only a server may send
        std::string("\x82\xFF\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 10),  // a length of 2^63
        std::string("\x82\x85\x01\x02", 4),                           // cut off inside the mask
        std::string("\x82\x7E", 2),                                   // cut off inside the length
    };
    for (const std::string& bytes : frames) {
        // The socket lives for one pass, so a frame that was cut off ends with its connection
        // instead of waiting for more bytes.
        GameSocket socket(options.port, alice.ticket);
        socket.SendBytes(bytes);
    }
    // The watcher connected before the broken frames and is still served, and still counted as
    // online.
    EXPECT_EQ(watcher->Ask(OnlineRequest(alice.id))["online"], Json(true));
    GameSocket socket(options.port, alice.ticket);
    socket.SendBytes(noise);
    // Here the client stays open, so it must be the server that ends the connection.
    EXPECT_TRUE(socket.Closes());
}

TEST_F(GameServiceLimitsTest, AMessageOverSixteenMebibytesCloses) {
    const Player alice = SignIn("alice");
    const auto socket = Connect(alice);
    // Exactly 16 MiB is still read, and ignored for its unknown type; one byte more closes the
    // connection.
    socket->SendRaw(Padded(MaxMessageBytes));
    EXPECT_EQ(socket->Ask(OnlineRequest(alice.id))["type"], Json(7));

    socket->SendRaw(Padded(MaxMessageBytes + 1));
    EXPECT_TRUE(socket->Closes());
}

TEST_F(GameServiceLimitsTest, AListenerTooSlowToReadIsDisconnected) {
    const Player alice = SignIn("alice");
    const Player bob = SignIn("bob");
    const auto sender = Connect(alice);
    const auto sleeper = Connect(bob);
    sleeper->Ask(GameRequest("ListenChannelRequest", {{"channel", "quellmor-channel"}}));

    const Json large = Json::Object{{"text", std::string(60'000, 'x')}};
    // The sleeper reads nothing while 1100 payloads of 60,011 bytes, about 66 MB, are sent to it.
    // Each is below the 65,536 bytes that the next test shows getting through, so they pile up
    // instead of being dropped.
    for (int message = 0; message < 1100; ++message) sender->Send(PublishRequest("quellmor-channel", large, 1));
    // This follows the publishes on the same connection, so its answer comes after they were dealt
    // with.
    EXPECT_EQ(sender->Ask(OnlineRequest(bob.id))["online"], Json(false));
    EXPECT_THAT(log.Take(Log::Level::Warning), testing::Contains(HasSubstr(bob.id + " reads too slowly")));
    // Closes first reads past the messages that had already reached the sleeper.
    EXPECT_TRUE(sleeper->Closes());
}

TEST_F(GameServiceLimitsTest, LargeChannelMessagesAreDroppedSoThatAReaderKeepsUp) {
    const Player alice = SignIn("alice");
    const Player bob = SignIn("bob");
    const auto sender = Connect(alice);
    const auto reader = Connect(bob);
    reader->Ask(GameRequest("ListenChannelRequest", {{"channel", "quellmor-channel"}}));
    const auto text = [](std::size_t bytes) {
        // The payload's own text takes that many bytes.
        return Json::Object{{"text", std::string(bytes - std::string_view(R"({"text":""})").size(), 'x')}};
    };

    // The sizes of the payloads heard, until the last one; the reader reads as soon as anything comes.
    std::vector<std::size_t> heard;
    std::thread reading([&] {
        try {
            // The size is stored after each read and before the check for the last text, so the
            // last payload is counted too.
            for (Json payload; payload["text"] != Json("last"); heard.push_back(payload.Text().size()))
                payload = reader->Next()["payload"];
        } catch (const std::exception&) {
            // Closed or silent: what was heard tells.
        }
    });
    // Each payload is 12 MiB, below the 16 MiB message limit, so it is dropped for its size as a
    // channel payload and the sender stays connected.
    for (int message = 0; message < 4; ++message)
        sender->Send(PublishRequest("quellmor-channel", text(12 << 20), 1));
    sender->Send(PublishRequest("quellmor-channel", text(64 << 10), 1));
    sender->Send(PublishRequest("quellmor-channel", text((64 << 10) + 1), 1));
    sender->Send(PublishRequest("quellmor-channel", Json::Object{{"text", "last"}}, 1));
    // Joining comes before heard is looked at, since the thread writes to it without a lock.
    reading.join();

    // Of the payloads sent, 65,536 bytes arrive and 65,537 do not; the last one has 15 bytes.
    EXPECT_EQ(heard, (std::vector<std::size_t>{64 << 10, std::string_view(R"({"text":"last"})").size()}));
    EXPECT_EQ(sender->Ask(OnlineRequest(bob.id))["online"], Json(true));
    EXPECT_THAT(log.Take(Log::Level::Warning),
                testing::Contains(HasSubstr(alice.id + " published 12582912 bytes")));
}

}  // namespace
}  // namespace quellmor

/*
 * Answers the handshake of a RoomClient with a 401 and checks which cause it reports. The test has
 * to call Pump for the cause to arrive, so it does so in a loop with a time limit and then watches
 * the listening port for a second attempt.
 */
#include <chrono>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <poll.h>

#include "platform/rooms/RoomClient.h"
#include "support/TestSocket.h"

namespace quellmor {
namespace {

using namespace std::chrono_literals;

struct Causes : Tracked {
    std::vector<DisconnectCause> seen;
};

/// Whether a connection comes in within that time.
bool Knocks(const TestSocket& listener, std::chrono::milliseconds limit) {
    pollfd waiting{.fd = listener.Descriptor(), .events = POLLIN};
    // A listening socket counts as readable while a connection waits to be accepted. The
    // connection is left in the queue, and a failed poll counts as none.
    return poll(&waiting, 1, static_cast<int>(limit.count())) > 0;
}

TEST(RoomClientTest, ATicketRefusedAtTheHandshakeIsInvalidAuthenticationAndNotTriedAgain) {
    const TestSocket service = TestSocket::Listen();
    const SystemClock clock;
    RoomClient client(clock);
    Causes causes;
    client.onDisconnected.Add(causes, [&](DisconnectCause cause) { causes.seen.push_back(cause); });
    client.Connect({.endpoint = "ws://127.0.0.1:" + std::to_string(service.Port()) + "/socket/rooms",
                    .authorization = [] { return std::string("expired ticket"); },
                    .connectTimeout = 2000},
                   "ann");

    const TestSocket peer = service.Accept();
    // Waits for the blank line that ends the request's headers before answering.
    peer.Read("\r\n\r\n");
    peer.Write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n");
    for (const auto end = std::chrono::steady_clock::now() + 5s;
         causes.seen.empty() && std::chrono::steady_clock::now() < end;) {
        client.Pump();
        std::this_thread::sleep_for(1ms);
    }
    // Exactly one cause, so a second report of the same refusal would fail here too.
    EXPECT_THAT(causes.seen, testing::ElementsAre(DisconnectCause::InvalidAuthentication));
    EXPECT_FALSE(client.IsConnecting());
    // Accept has already taken the first connection off the queue, so anything seen here is a new
    // attempt.
    EXPECT_FALSE(Knocks(service, 1s));
}

}  // namespace
}  // namespace quellmor

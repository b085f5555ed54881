/*
 * Plays a WebSocket server with Boost.Beast and drives WsClient against it through opening,
 * messages, closing, drops and reconnects. TestWsServer accepts a connection and hands it out as a
 * Peer, and both work on the one io_context, which runs only while the test waits in them. The
 * client works in the background, so tests poll its state through Eventually and collect its
 * messages through Received. Each open connection has a number that Send must be given, which ties
 * a message to the connection it was meant for. The TLS test brings a blocking server of its own.
 */
#include <chrono>
#include <csignal>
#include <future>
#include <iostream>
#include <random>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Owned.h"
#include "platform/net/WsClient.h"
#include "support/SelfSignedCertificate.h"
#include "support/TestSocket.h"

namespace quellmor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using asio::ip::tcp;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Gt;

// Checks the condition about every 5 ms on the calling thread and once more after the limit, so a
// change during the last sleep still counts. The condition may do work of its own, as Received
// does when it empties the queue.
template <class Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit = 10s) {
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

/// The server's end of one connection, driven from the test's thread; no wait lasts longer than ten seconds.
class Peer {
public:
    // Keeps a reference to the server's io_context, so the server has to outlive its peers. The
    // reference also rules out assignment, which is why tests replace a peer with emplace.
    Peer(asio::io_context& io, tcp::socket socket) : _io(io), _ws(std::move(socket)) {}

    std::string authorization;

    void Accept() {
        http::request<http::string_body> request;
        beast::flat_buffer buffer;
        // The upgrade request is read by hand first, because its headers are wanted here.
        // async_accept then gets the request already parsed and does not read it again.
        Run([&](auto done) { http::async_read(_ws.next_layer(), buffer, request, done); });
        authorization = std::string(request["X-Authorization"]);
        Run([&](auto done) { _ws.async_accept(request, done); });
    }

    /// The next message, and whether it came as binary; throws when the connection ends first.
    std::pair<std::string, bool> Read() {
        beast::flat_buffer buffer;
        Run([&](auto done) { _ws.async_read(buffer, done); });
        return {beast::buffers_to_string(buffer.data()), _ws.got_binary()};
    }
    void Write(const std::string& message, bool binary = true) {
        _ws.binary(binary);
        Run([&](auto done) { _ws.async_write(asio::buffer(message), done); });
    }
    /// Bytes as they stand, whatever a WebSocket would make of them.
    void WriteRaw(const std::string& bytes) {
        // Writing to the TCP socket below the WebSocket layer adds no frame header.
        Run([&](auto done) { asio::async_write(_ws.next_layer(), asio::buffer(bytes), done); });
    }
    // Closes TCP without a close frame, as a broken connection would.
    void Drop() { _ws.next_layer().close(); }
    websocket::close_reason Reason() const { return _ws.reason(); }

private:
    template <class Start>
    void Run(Start start) {
        // Stays empty until the operation completes, which tells "not finished yet" from "finished
        // without an error".
        std::optional<beast::error_code> result;
        // Handlers of reads and writes also get a byte count and that of an accept does not, so
        // the lambda takes whatever follows the error.
        start([&](beast::error_code fault, auto&&...) { result = fault; });
        // An io_context that has run out of work counts as stopped, and run_one_for would return
        // at once without this.
        _io.restart();
        for (const auto end = std::chrono::steady_clock::now() + 10s;
             !result && std::chrono::steady_clock::now() < end;)
            _io.run_one_for(10ms);
        // A plain runtime_error, unlike the system_error below, so a test that catches
        // beast::system_error still fails on a timeout.
        if (!result) throw std::runtime_error("the peer timed out");
        if (*result) throw beast::system_error(*result);
    }

    asio::io_context& _io;
    websocket::stream<tcp::socket> _ws;
};

/// A WebSocket server on a loopback port that the test plays, one connection at a time.
class TestWsServer {
public:
    // Port 0 lets the system pick a free port. Listen stores the one it got, which Endpoint
    // reports and Restart asks for again.
    TestWsServer() { Listen(0); }

    std::string Endpoint() const { return "ws://127.0.0.1:" + std::to_string(_port) + "/socket/api"; }

    /// The next connection, after its handshake.
    Peer Accept() {
        tcp::socket socket(_io);
        std::optional<beast::error_code> result;
        _acceptor->async_accept(socket, [&](beast::error_code fault) { result = fault; });
        _io.restart();
        for (const auto end = std::chrono::steady_clock::now() + 10s;
             !result && std::chrono::steady_clock::now() < end;)
            _io.run_one_for(10ms);
        if (!result || *result) throw std::runtime_error("nobody connected");
        Peer peer(_io, std::move(socket));
        // The WebSocket handshake is finished here, before the caller sees the peer.
        peer.Accept();
        return peer;
    }

    // Closes the listening socket, so that new attempts are refused, while peers handed out
    // earlier keep their own sockets.
    void Stop() { _acceptor.reset(); }
    /// On the same port as before.
    void Restart() { Listen(_port); }

private:
    void Listen(std::uint16_t port) {
        _acceptor.emplace(_io);
        const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
        _acceptor->open(endpoint.protocol());
        // Has to come between open and bind. Without it, connections of the earlier listener that
        // are still winding down could keep Restart from binding the same port.
        _acceptor->set_option(tcp::acceptor::reuse_address(true));
        _acceptor->bind(endpoint);
        _acceptor->listen();
        _port = _acceptor->local_endpoint().port();
    }

    // Declared before the acceptor, which uses it and so has to be destroyed first.
    asio::io_context _io;
    std::optional<tcp::acceptor> _acceptor;
    std::uint16_t _port = 0;
};

std::string RandomBytes(std::size_t count, unsigned seed) {
    // The standard fixes the output of mt19937, so a seed gives the same bytes in every run and a
    // failure can be repeated.
    std::mt19937 draw(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(draw());
    return bytes;
}

struct WsClientTest : testing::Test {
    void Connect(std::string endpoint, int reconnectDelay = 100, int readInterval = 5) {
        client.Connect({.wsEndpoint = std::move(endpoint),
                        .reconnectDelayInterval = reconnectDelay,
                        .readMessageInterval = readInterval,
                        .authorization = [] { return std::string("TICKET-1"); }});
    }
    std::vector<std::string> Received(std::size_t count) {
        std::vector<std::string> texts;
        Eventually([&] {
            while (auto text = client.receiveQueue.TryPop()) texts.push_back(std::move(*text));
            return texts.size() >= count;
        });
        return texts;
    }

    // Members are destroyed in reverse order: the client goes first, while the server and the log
    // capture still exist.
    Log::Capture log;
    TestWsServer server;
    WsClient client;
};

TEST_F(WsClientTest, CarriesTheTicketAndDeliversWholeBinaryMessagesOnly) {
    Connect(server.Endpoint());
    Peer peer = server.Accept();
    EXPECT_EQ(peer.authorization, "TICKET-1");
    // The server's handshake may be done before the client has marked its side open, and
    // OpenConnection is needed right after.
    ASSERT_TRUE(Eventually([&] { return client.IsOpen(); }));

    client.Send(R"({"a":1})", client.OpenConnection());
    client.Send("second", client.OpenConnection());
    const auto [first, binary] = peer.Read();
    EXPECT_EQ(first, R"({"a":1})");
    EXPECT_TRUE(binary);
    EXPECT_EQ(peer.Read().first, "second");

    // Several reads of the buffer make one message; a message above a megabyte is only worth a warning.
    const std::string tenThousand = RandomBytes(10'000, 1);
    const std::string twoMegabytes(2'000'000, 'x');
    peer.Write("a text frame", false);
    peer.Write(tenThousand);
    peer.Write(twoMegabytes);
    peer.Write("last");
    // Four messages are written and three expected. They arrive in order, so the text frame would
    // have come first if it were delivered at all.
    const std::vector<std::string> received = Received(3);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0], tenThousand);
    EXPECT_EQ(received[1], twoMegabytes);
    EXPECT_EQ(received[2], "last");
    EXPECT_THAT(log.Take(Log::Level::Warning), testing::Contains(testing::HasSubstr("bigger than expected")));
}

TEST_F(WsClientTest, CloseSaysGoodbyeWithNormalClosure) {
    // The receiver waits out its long pause while the connection opens, so the close comes before it reads.
    Connect(server.Endpoint(), 100, 2000);
    Peer peer = server.Accept();
    ASSERT_TRUE(Eventually([&] { return client.IsOpen(); }));
    // Closing takes an answer from the other side, and the peer gives it while it reads. Close
    // therefore runs on its own thread, with Read on this one.
    std::thread closing([&] { client.Close(); });
    // The close frame ends the read with an error instead of a message. Its code is kept and read
    // through Reason below.
    EXPECT_THROW(peer.Read(), beast::system_error);
    closing.join();
    EXPECT_EQ(peer.Reason().code, websocket::close_code::normal);
    EXPECT_FALSE(client.IsOpen());
}

TEST_F(WsClientTest, ReconnectsAfterARestartAndDropsWhatWasMeantForTheClosedConnection) {
    Connect(server.Endpoint(), 200);
    std::optional<Peer> peer = server.Accept();
    ASSERT_TRUE(Eventually([&] { return client.IsOpen(); }));
    const std::uint64_t first = client.OpenConnection();
    peer->Write("before the drop");
    ASSERT_THAT(Received(1), ElementsAre("before the drop"));

    server.Stop();
    peer->Drop();
    ASSERT_TRUE(Eventually([&] { return !client.IsOpen(); }));
    // Carries the number of the connection that is gone. It must not turn up on the next one,
    // where "fresh" has to be the first message read.
    client.Send("lost", first);
    // Clears the lines logged so far, so that the count below covers just the second that follows.
    log.Take(Log::Level::Info);
    std::this_thread::sleep_for(1s);
    // Refused attempts wait the reconnect pause rather than following each other at once.
    const auto attempts = std::ranges::count_if(log.Take(Log::Level::Info), [](const std::string& line) {
        return line.find("Connecting to:") != std::string::npos;
    });
    // With a pause of 200 ms about five attempts fit into one second, and six leaves room for one
    // at the edge.
    EXPECT_LE(attempts, 6);

    server.Restart();
    peer.emplace(server.Accept());
    ASSERT_TRUE(Eventually([&] { return client.IsOpen(); }));
    EXPECT_THAT(client.OpenConnection(), Gt(first));
    client.Send("fresh", client.OpenConnection());
    EXPECT_EQ(peer->Read().first, "fresh");
}

TEST_F(WsClientTest, BrokenFramesAndOversizedMessagesCloseTheConnectionAndItReopens) {
    const std::string oversized(WsClient::MaxMessageSize + 1, 'x');
    const std::vector<std::function<void(Peer&)>> misdeeds = {
        [](Peer& peer) {
            peer.WriteRaw(RandomBytes(5000, 7));
            peer.Drop();
        },
        // A binary frame that announces 127 bytes and ends after three.
        [](Peer& peer) {
            // The first byte marks a final binary frame. The second, 0x7F, says that an eight-byte
            // length follows, and "abc" supplies three of those bytes. The literal is split
            // because "a", "b" and "c" are hex digits and would be read as part of the escape.
            peer.WriteRaw(std::string("\x82\x7F", 2) + "abc");
            peer.Drop();
        },
        // A frame of a kind that does not exist.
        [](Peer& peer) {
            // The low four bits of 0x83 are the frame's kind, 3, which the WebSocket standard
            // reserves. One byte of content follows.
            peer.WriteRaw(std::string("\x83\x01\x41", 3));
            peer.Drop();
        },
        [&](Peer& peer) { peer.Write(oversized); },
    };
    Connect(server.Endpoint());
    std::optional<Peer> peer = server.Accept();
    for (std::size_t i = 0; i < misdeeds.size(); ++i) {
        ASSERT_TRUE(Eventually([&] { return client.IsOpen(); })) << i;
        // Noted before the misdeed, so that the wait below cannot be met by the connection that is
        // about to break.
        const std::uint64_t before = client.OpenConnection();
        try {
            misdeeds[i](*peer);
        } catch (const beast::system_error&) {
            // The client may close before the whole of it is written.
        }
        // Blocks until the client comes back by itself, and throws if it does not within ten
        // seconds.
        peer.emplace(server.Accept());
        ASSERT_TRUE(Eventually([&] { return client.OpenConnection() > before; })) << i;
    }
    // None of them, the oversized message included, was handed on.
    EXPECT_FALSE(client.receiveQueue.TryPop());
}

TEST_F(WsClientTest, PausesOfZeroMeanTheDefaultThreeSecondsBetweenChecks) {
    client.Connect({.wsEndpoint = server.Endpoint(), .reconnectDelayInterval = 0, .readMessageInterval = 0});
    std::optional<Peer> peer = server.Accept();
    // Taken after the handshake and so slightly later than the client's own start of the pause,
    // which is why 2900 ms is enough for a pause of 3000.
    const auto opened = std::chrono::steady_clock::now();
    ASSERT_TRUE(Eventually([&] { return client.IsOpen(); }));
    peer->Drop();
    // The drop is noticed at the next check, a whole pause after the connection opened.
    peer.emplace(server.Accept());
    EXPECT_GE(std::chrono::steady_clock::now() - opened, 2900ms);
    EXPECT_THAT(log.Take(Log::Level::Info), testing::Contains(testing::HasSubstr("Waiting to connect...")));
}

TEST(WsClientCloseTest, EndsPromptlyWhateverTheServerDoes) {
    const TestSocket silent = TestSocket::Listen();
    // The temporary listener is gone at the end of this line, which leaves a port that nobody
    // listens on.
    const std::uint16_t closedPort = TestSocket::Listen().Port();
    const std::vector<std::pair<std::string, std::uint16_t>> servers = {
        {"takes the connection and never answers", silent.Port()},
        {"refuses", closedPort},
    };
    for (const auto& [what, port] : servers) {
        WsClient client;
        client.Connect({.wsEndpoint = "ws://127.0.0.1:" + std::to_string(port) + "/socket/api",
                        .reconnectDelayInterval = 5000});
        // Gives the client time to get stuck, either in the unanswered handshake or in its pause
        // of 5000 ms. Close has to cut both short to stay below 500 ms.
        std::this_thread::sleep_for(300ms);
        const auto start = std::chrono::steady_clock::now();
        client.Close();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms) << what;
    }
}

TEST(WsClientConnectTest, RefusesAnEndpointThatIsNotAWebSocketAddress) {
    for (const char* endpoint : {"", "http://127.0.0.1:1/socket/api", "ws://"}) {
        WsClient client;
        // The exception comes out of Connect itself, so the caller learns of a bad endpoint at
        // once and not through the log or endless attempts.
        EXPECT_THROW(client.Connect({.wsEndpoint = endpoint}), std::invalid_argument) << endpoint;
        EXPECT_FALSE(client.IsOpen());
    }
}

/// A server's side of TLS with a new self-signed certificate for that name, which it also writes to the file.
ssl::context ServerTls(const char* issuedTo, const std::filesystem::path& file) {
    ssl::context tls(ssl::context::tls_server);
    UseSelfSignedCertificate(tls.native_handle(), issuedTo, 3600, file);
    return tls;
}

TEST(WsClientTlsTest, WssNeedsATrustedCertificateForThatHost) {
    // The third row lacks the trust and the fourth has a certificate for another host. Either one
    // has to stop the client during the TLS handshake.
    const struct {
        const char* origin;
        const char* issuedTo;
        bool trusted;
        bool opens;
    } cases[] = {
        {"wss://localhost", "DNS:localhost", true, true},
        {"wss://127.0.0.1", "IP:127.0.0.1", true, true},
        {"wss://localhost", "DNS:localhost", false, false},
        {"wss://localhost", "DNS:example.org", true, false},
    };
    std::signal(SIGPIPE, SIG_IGN);
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "certificate.pem";
    const bool named = LocalhostIsLoopback();
    for (const auto& [origin, issuedTo, trusted, opens] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", origin, issuedTo, trusted));
        if (!named && std::string_view(origin).find("localhost") != std::string_view::npos) {
            std::cout << "Not tried, as localhost names no address here: " << origin << ' ' << issuedTo << '\n';
            continue;
        }
        ssl::context tls = ServerTls(issuedTo, file);
        asio::io_context io;
        tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
        // Blocking calls on a thread of their own. The result is the message received, "refused"
        // when the TLS handshake fails, or the text of a later error.
        auto served = std::async(std::launch::async, [&]() -> std::string {
            websocket::stream<ssl::stream<tcp::socket>> ws(acceptor.accept(), tls);
            beast::error_code fault;
            ws.next_layer().handshake(ssl::stream_base::server, fault);
            if (fault) return "refused";
            ws.accept(fault);
            beast::flat_buffer buffer;
            if (!fault) ws.read(buffer, fault);
            return fault ? fault.message() : beast::buffers_to_string(buffer.data());
        });

        WsClient client;
        client.Connect({.wsEndpoint = fmt::format("{}:{}/socket/api", origin, acceptor.local_endpoint().port()),
                        .reconnectDelayInterval = 10'000,
                        .trustedCertificates = trusted ? file : ""});
        if (opens) {
            // EXPECT rather than ASSERT: leaving the test here would skip the connection made
            // below, and the future's destructor would wait for a server that nobody visits.
            EXPECT_TRUE(Eventually([&] { return client.IsOpen(); }));
            if (client.IsOpen()) client.Send("private", client.OpenConnection());
        }
        // A client that never came would leave the server waiting: a connection that closes at once ends its wait.
        if (opens && !client.IsOpen()) tcp::socket(io).connect(acceptor.local_endpoint());
        EXPECT_EQ(served.get(), opens ? "private" : "refused");
        EXPECT_TRUE(opens || !client.IsOpen());
    }
}

}  // namespace
}  // namespace quellmor

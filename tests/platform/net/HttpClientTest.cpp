/*
 * Plays a server on a loopback socket and checks what HttpClient sends to it and makes of its
 * answers. Send starts a request, and its callback waits in the ReplyQueue until the test calls
 * DeliverAll, so a test decides when answers arrive. Fetch joins the two steps into one blocking
 * call, which means the server's part then has to run on another thread. TlsServer plays the same
 * part over TLS with a certificate made for the case at hand.
 */
#include <csignal>
#include <future>
#include <iostream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>

#include "platform/base/Files.h"
#include "platform/base/Owned.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "support/SelfSignedCertificate.h"
#include "support/TestSocket.h"

namespace quellmor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view HeaderEnd = "\r\n\r\n";

std::string Ok(std::string_view body) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

TEST(UrlTest, TakesAddressesApartAndRefusesTheRest) {
    // A missing port becomes 80 or 443 by the scheme, a missing path becomes "/", even in front of
    // a query, and the fragment after "#" is dropped. The brackets around an IPv6 host go too, and
    // Authority puts them back.
    EXPECT_EQ(Url::Parse("http://example.org"), (Url{false, "example.org", 80, "/"}));
    EXPECT_EQ(Url::Parse("https://example.org/a/b?c=d#e"), (Url{true, "example.org", 443, "/a/b?c=d"}));
    EXPECT_EQ(Url::Parse("http://[::1]:8080?q"), (Url{false, "::1", 8080, "/?q"}));
    EXPECT_EQ(Url::Parse("http://[::1]:8080")->Authority(), "[::1]:8080");
    // Ports have to be whole numbers from 1 to 65535, and a user name before the host is refused.
    // A line break is refused as well, since it would end the request line early.
    for (const char* bad : {"example.org", "ftp://a", "http://", "http://a:", "http://a:0", "http://a:65536",
                            "http://a:8x", "http://me@a", "http://[::1", "http://a/b\r\nX: y"})
        EXPECT_EQ(Url::Parse(bad), std::nullopt) << bad;
}

struct HttpClientTest : testing::Test {
    std::string Address(std::string_view origin = "http://127.0.0.1") const {
        return fmt::format("{}:{}", origin, listener.Port());
    }

    HttpResponse Fetch(HttpClient& client, HttpRequest request) const {
        // Stays as it is when the callback does not run, so a lost reply shows up as a failure
        // with its own text. The callback writes to this local, so the delivery has to come before
        // the return.
        HttpResponse answer{.failure = "no callback"};
        client.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_TRUE(replies.DeliverAll(30s));
        return answer;
    }

    TestSocket listener = TestSocket::Listen();
    ReplyQueue replies;
};

TEST_F(HttpClientTest, RequestsGoOutInOrderOnOneConnectionAndAreAnsweredOnlyOnDelivery) {
    HttpClient client(replies);
    std::vector<std::string> answers;
    for (const std::string name : {"a", "b", "c"}) {
        client.Send({.url = Address() + "/" + name, .headers = {{"X-Name", name}}, .body = name + "!"},
                    [&](const HttpResponse& response) { answers.push_back(response.body); });
    }

    // One Accept serves the three requests, so they have to share this connection. The "!" that
    // ends each body tells the peer where a request stops.
    const TestSocket peer = listener.Accept();
    for (const std::string name : {"a", "b", "c"}) {
        const std::string request = peer.Read("!");
        EXPECT_THAT(request, StartsWith("POST /" + name + " HTTP/1.1"));
        EXPECT_THAT(request, HasSubstr("X-Name: " + name));
        peer.Write(Ok(name));
    }
    // The three answers are written by now, yet no callback may run before DeliverAll.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(replies.DeliverAll(30s));
    EXPECT_THAT(answers, ElementsAre("a", "b", "c"));
}

TEST_F(HttpClientTest, ABadAnswerFailsItsOwnRequestOnly) {
    // Every good answer carries the body "fine", once with a length, once as the chunks "fi" and
    // "ne", and once ended by the close of the connection. The bodies of 101 bytes are one over
    // the limit of 100, with and without an announced length.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"not http at all\r\n\r\n", false},
        {Ok("fine"), true},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\ncut", false},
        {Ok(std::string(101, 'x')), false},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(101, 'x'), false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nfi\r\n2\r\nne\r\n0\r\n\r\n", true},
        {"HTTP/1.1 200 OK\r\n\r\nfine", true},
    };
    HttpClient client(replies, {.maxResponseBytes = 100});
    for (const auto& [answer, good] : cases) {
        // Each connection is closed unannounced, which the next request has to notice too.
        const std::jthread server([&] {
            // The peer closes when this function ends, which is also what ends a body sent without
            // a length. The jthread joins at the end of the round, so the answer it refers to
            // outlives it.
            const TestSocket peer = listener.Accept();
            peer.Read(HeaderEnd);
            peer.Write(answer);
        });
        const HttpResponse response = Fetch(client, {.url = Address("http://127.0.0.1")});
        EXPECT_EQ(response.failure.empty(), good) << answer << response.failure;
        // A failed request hands on no part of the body: the "cut" that came before the early
        // close must not show.
        EXPECT_EQ(response.body, good ? "fine" : "");
    }
}

TEST_F(HttpClientTest, SilentClosedAndMalformedAddressesFail) {
    HttpClient client(replies);
    const auto soon = std::chrono::steady_clock::now() + 50ms;
    // Nobody accepts this connection. The system still completes it from the listener's backlog,
    // so the client waits for an answer until its deadline.
    EXPECT_THAT(Fetch(client, {.url = Address(), .deadline = soon}).failure, HasSubstr("timeout"));
    EXPECT_THAT(Fetch(client, {.url = "http://127.0.0.1:1"}).failure, HasSubstr("refused"));
    EXPECT_THAT(Fetch(client, {.url = "127.0.0.1"}).failure, HasSubstr("address"));
}

TEST_F(HttpClientTest, DestroyingItDropsOpenCallsAndUndeliveredAnswers) {
    for (const char* origin : {"http://127.0.0.1", "https://127.0.0.1"}) {
        std::optional<HttpClient> client(replies);
        // The first address is malformed and fails without a connection, which leaves an answer
        // undelivered. The other two calls stay open, since the peer does not answer and the
        // deadline is a day away.
        for (const std::string& url : {std::string("answered at once"), Address(origin), Address(origin)}) {
            client->Send({.url = url, .deadline = std::chrono::steady_clock::now() + 24h},
                         [](const HttpResponse&) { ADD_FAILURE(); });
        }
        const TestSocket peer = listener.Accept();
        client.reset();
        // With a wait of zero this holds only if the destroyed client left nothing outstanding in
        // the queue.
        EXPECT_TRUE(replies.DeliverAll(0ms));
    }
}

/// The server's side of TLS, with a new self-signed certificate that it also writes to a file.
class TlsServer {
public:
    TlsServer(const char* issuedTo, long secondsValid, const std::filesystem::path& file) {
        UseSelfSignedCertificate(_context.get(), issuedTo, secondsValid, file);
    }

    /// Whether a request came through.
    bool Serve(const TestSocket& peer) const {
        // SSL_set_fd does not take over the descriptor, so the peer has to stay open for as long
        // as the session is used.
        const Owned<SSL, SSL_free> session(SSL_new(_context.get()));
        SSL_set_fd(session.get(), peer.Descriptor());
        char request[4096];
        // A client that rejects the certificate breaks off the handshake, so SSL_accept does not
        // return 1 and no request is read.
        if (SSL_accept(session.get()) != 1 || SSL_read(session.get(), request, sizeof request) <= 0) return false;
        const std::string answer = Ok("private");
        return SSL_write(session.get(), answer.data(), static_cast<int>(answer.size())) > 0;
    }

private:
    // Member initializers run before the constructor's body, which needs the context to put the
    // certificate in.
    Owned<SSL_CTX, SSL_CTX_free> _context{SSL_CTX_new(TLS_server_method())};
};

TEST_F(HttpClientTest, HttpsNeedsATrustedCurrentCertificateForThatHost) {
    // The first two rows meet every condition. Each later row breaks one: the trust, the validity,
    // the name, and the kind of name, as a DNS entry does not cover an address.
    const struct {
        const char* origin;
        const char* issuedTo;
        bool trusted;
        long secondsValid;
        bool accepted;
    } cases[] = {
        {"https://localhost", "DNS:localhost", true, 3600, true},
        {"https://127.0.0.1", "IP:127.0.0.1", true, 3600, true},
        {"https://localhost", "DNS:localhost", false, 3600, false},
        {"https://localhost", "DNS:localhost", true, -3600, false},
        {"https://localhost", "DNS:example.org", true, 3600, false},
        {"https://127.0.0.1", "DNS:localhost", true, 3600, false},
    };
    // Writing to a connection that the client has closed raises SIGPIPE, which would end the whole
    // test program.
    std::signal(SIGPIPE, SIG_IGN);
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "certificate.pem";
    const bool named = LocalhostIsLoopback();
    for (const auto& [origin, issuedTo, trusted, secondsValid, accepted] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", origin, issuedTo, trusted, secondsValid));
        if (!named && std::string_view(origin).find("localhost") != std::string_view::npos) {
            std::cout << "Not tried, as localhost names no address here: " << origin << ' ' << issuedTo << '\n';
            continue;
        }
        const TlsServer server(issuedTo, secondsValid, file);
        // Accepting and the handshake block, and so does Fetch below, so the two sides need a
        // thread each.
        auto served = std::async(std::launch::async, [&] { return server.Serve(listener.Accept()); });

        HttpClient client(replies, {.trustedCertificates = trusted ? file : ""});
        const HttpResponse response = Fetch(client, {.url = Address(origin)});
        EXPECT_EQ(served.get(), accepted);
        EXPECT_THAT(accepted ? response.body : response.failure, HasSubstr(accepted ? "private" : "verify"));
    }
}

}  // namespace
}  // namespace quellmor

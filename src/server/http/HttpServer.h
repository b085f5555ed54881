#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quellmor {

struct WebRequest {
    /// The value of a header, asked for in lower case; empty when it is missing.
    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }

    std::string method;
    /// Without the query.
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct WebResponse {
    int status = 200;
    std::string contentType;
    std::string body;
};

/// Answers one request. Call it once, from any thread.
using Respond = std::function<void(WebResponse)>;

struct HttpUpgrade;

struct HttpLimits {
    std::size_t bodyBytes = 4 << 20;
    /// How long a peer may take over a header (idle time included), over a body, and over reading an answer.
    std::chrono::milliseconds patience = std::chrono::seconds(30);
};

/// Listens on one port and reads the requests of all connections on one thread. It deals with peers that send
/// too much, too little or nonsense, so that the handler sees only whole requests.
class HttpServer {
public:
    /// Both run on the network thread and must not block it.
    struct Handler {
        std::function<void(WebRequest, Respond)> serve;
        /// The answer to what could not be read as a request: 400, or 413 when it was too large.
        std::function<WebResponse(int status)> refuse;
        /// Takes over each connection whose request asks for a WebSocket. Without it, such requests are
        /// served as plain ones.
        std::function<void(std::unique_ptr<HttpUpgrade>)> upgrade;
    };

    /// Takes the port, or any free one for 0. Throws, in words meant for the operator, when it cannot.
    HttpServer(const std::string& host, std::uint16_t port, HttpLimits limits);
    /// No Respond may outlive the server.
    ~HttpServer();

    std::uint16_t Port() const;

    void Start(Handler handler);
    /// Once it returns, the handler is not called again and answers go nowhere.
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace quellmor

#include "platform/net/WsClient.h"

#include <array>
#include <atomic>
#include <future>
#include <stdexcept>
#include <vector>

#include <boost/asio/ssl.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/base/Log.h"
#include "platform/net/Sockets.h"
#include "platform/net/Url.h"

namespace quellmor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr std::size_t ReadBufferBytes = 4096;
constexpr auto HandshakeTime = 10s;
/// How long a connection that the client gives up on waits for the server's answer to its close.
constexpr auto ClosingTime = 1s;
/// A connection that carries nothing for this long is pinged, and dropped when the ping goes unanswered as long.
constexpr auto IdleTime = 20s;
/// How long a close waits for the server to answer it: long enough for a loaded machine to get the close out,
/// short enough that quitting with the server gone stays well under a second.
constexpr auto CloseTime = 500ms;

/// The address of the same place over HTTP, which Url knows how to take apart.
std::optional<Url> ParseEndpoint(std::string_view endpoint) {
    if (endpoint.starts_with("ws://")) return Url::Parse("http://" + std::string(endpoint.substr(5)));
    if (endpoint.starts_with("wss://")) return Url::Parse("https://" + std::string(endpoint.substr(6)));
    return std::nullopt;
}

}  // namespace

struct WsClient::Tls {
    /// Made on first use: reading the system's certificates takes a while.
    ssl::context& Context() {
        if (context) return *context;
        ssl::context tls(ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        tls.set_verify_mode(ssl::verify_peer);
        trusted.empty() ? tls.set_default_verify_paths() : tls.load_verify_file(trusted.string());
        return context.emplace(std::move(tls));
    }
    std::filesystem::path trusted;
    std::optional<ssl::context> context;
};

/// One connection attempt and, when it succeeds, the connection. Its operations run on whichever worker runs its
/// io context, one worker at a time: the reconnecting one while it connects, the receiving one once it is open.
/// Others hand it work through the context and wait for the result here.
class WsClient::Socket {
public:
    enum class State { Connecting, Open, Closed };
    using Result = std::optional<beast::error_code>;

    explicit Socket(std::uint64_t id) : id(id) {}
    virtual ~Socket() = default;

    virtual void StartHandshake(const std::vector<tcp::endpoint>& endpoints, const Url& url,
                                const std::string& authorization, Tls& tls) = 0;
    virtual void StartRead() = 0;
    virtual void StartWrite() = 0;
    virtual void StartClose() = 0;
    virtual bool MessageDone() const = 0;
    virtual bool GotBinary() const = 0;
    /// Drops the connection without a word to the server.
    virtual void Abort() = 0;

    const char* StateName() const {
        switch (state.load()) {
            case State::Connecting: return "Connecting";
            case State::Open: return "Open";
            case State::Closed: return "Closed";
        }
        return "";
    }

    /// Runs the io context on this thread until the result is in. False when the socket was stopped first.
    bool RunUntilDone(Result& result) {
        for (;;) {
            {
                const std::scoped_lock lock(_lock);
                if (result) return true;
                if (_stopped) return false;
            }
            io.run_one_for(50ms);
        }
    }

    /// For a worker that does not run the context. False when the socket closed or was stopped first.
    bool WaitFor(Result& result) {
        std::unique_lock lock(_lock);
        _done.wait(lock, [&] { return result || _stopped || state == State::Closed; });
        return result.has_value();
    }
    bool WaitFor(Result& result, std::chrono::milliseconds limit) {
        std::unique_lock lock(_lock);
        return _done.wait_for(lock, limit, [&] { return result.has_value(); });
    }

    void Reset(Result& result) {
        const std::scoped_lock lock(_lock);
        result.reset();
    }
    beast::error_code Take(Result& result) {
        const std::scoped_lock lock(_lock);
        return result.value_or(beast::error_code());
    }

    /// From the thread that runs the context.
    void Fail() {
        state = State::Closed;
        Abort();
        _done.notify_all();
    }

    /// From any thread: whoever runs the context or waits here stops.
    void Stop() {
        {
            const std::scoped_lock lock(_lock);
            _stopped = true;
        }
        io.stop();
        _done.notify_all();
    }

    const std::uint64_t id;
    asio::io_context io{1};
    /// Only Stop ends the context, never a lack of work.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    std::atomic<State> state = State::Connecting;

    Result handshake;
    /// The HTTP status of an answer to the handshake that was not an upgrade.
    int refusedStatus = 0;
    Result read;
    std::size_t readBytes = 0;
    std::array<char, ReadBufferBytes> readBuffer{};
    Result write;
    std::string outgoing;
    Result close;

protected:
    /// The handler of an operation that sets this result.
    auto Finish(Result& result, std::size_t* bytes = nullptr) {
        return [this, &result, bytes](beast::error_code fault, std::size_t transferred = 0) {
            {
                const std::scoped_lock lock(_lock);
                result = fault;
                if (bytes) *bytes = transferred;
            }
            _done.notify_all();
        };
    }

private:
    std::mutex _lock;
    std::condition_variable _done;
    bool _stopped = false;
};

template <bool Secure>
class WsClient::SocketOf final : public Socket {
    using Transport = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    using Socket::Socket;

    void StartHandshake(const std::vector<tcp::endpoint>& endpoints, const Url& url,
                        const std::string& authorization, Tls& tls) override {
        if constexpr (Secure) {
            _ws.emplace(io, tls.Context());
            Sockets::ExpectHost(_ws->next_layer().native_handle(), url.host);
        } else {
            _ws.emplace(io);
        }
        _ws->binary(true);
        // The receiver enforces the limit itself, so that it can drop the connection without a closing handshake.
        _ws->read_message_max(2 * MaxMessageSize);
        _ws->set_option(websocket::stream_base::timeout{HandshakeTime, IdleTime, true});
        _ws->set_option(websocket::stream_base::decorator([authorization](websocket::request_type& request) {
            if (!authorization.empty()) request.set("X-Authorization", authorization);
        }));

        auto& tcpStream = beast::get_lowest_layer(*_ws);
        tcpStream.expires_after(HandshakeTime);
        tcpStream.async_connect(endpoints, [this, url](beast::error_code fault, const tcp::endpoint&) {
            if (fault) return Finish(handshake)(fault);
            beast::get_lowest_layer(*_ws).socket().set_option(tcp::no_delay(true));
            if constexpr (Secure) {
                _ws->next_layer().async_handshake(ssl::stream_base::client, [this, url](beast::error_code fault) {
                    if (fault) return Finish(handshake)(fault);
                    UpgradeTo(url);
                });
            } else {
                UpgradeTo(url);
            }
        });
    }

    void StartRead() override { _ws->async_read_some(asio::buffer(readBuffer), Finish(read, &readBytes)); }
    void StartWrite() override { _ws->async_write(asio::buffer(outgoing), Finish(write)); }
    void StartClose() override { _ws->async_close(websocket::close_code::normal, Finish(close)); }
    bool MessageDone() const override { return _ws->is_message_done(); }
    bool GotBinary() const override { return _ws->got_binary(); }
    void Abort() override {
        if (!_ws) return;
        beast::error_code ignored;
        beast::get_lowest_layer(*_ws).socket().close(ignored);
    }

private:
    void UpgradeTo(const Url& url) {
        // From here the WebSocket keeps its own time.
        beast::get_lowest_layer(*_ws).expires_never();
        _ws->async_handshake(_answer, url.Authority(), url.target, [this](beast::error_code fault) {
            if (!fault) _ws->set_option(websocket::stream_base::timeout{ClosingTime, IdleTime, true});
            if (fault == websocket::error::upgrade_declined) refusedStatus = static_cast<int>(_answer.result_int());
            Finish(handshake)(fault);
        });
    }

    std::optional<websocket::stream<Transport>> _ws;
    websocket::response_type _answer;
};

WsClient::WsClient() : _tls(std::make_unique<Tls>()) {}

WsClient::~WsClient() {
    Close();
}

void WsClient::Connect(const WsClientOptions& options) {
    if (options.wsEndpoint.empty()) throw std::invalid_argument("WsEndpoint can not be empty");
    if (!ParseEndpoint(options.wsEndpoint))
        throw std::invalid_argument("WsEndpoint is not a ws or wss address: " + options.wsEndpoint);
    if (ReconnectThread.joinable()) throw std::logic_error("WsClient connects once");

    _readMessageInterval = options.readMessageInterval > 0 ? options.readMessageInterval : DefaultReadDelayInterval;
    _reconnectDelayInterval =
        options.reconnectDelayInterval > 0 ? options.reconnectDelayInterval : DefaultReConnectDelayInterval;
    _serverUri = options.wsEndpoint;
    _authorization = options.authorization;
    _logMessages = options.logMessages;
    _tls->trusted = options.trustedCertificates;

    ReceiveThread = std::thread([this] { RunReceive(); });
    SendThread = std::thread([this] { RunSend(); });
    // The first attempt runs on the reconnecting worker too, so that the caller never waits for the network.
    ReconnectThread = std::thread([this] { RunReconnect(); });
}

std::uint64_t WsClient::OpenConnection() const {
    const std::scoped_lock lock(_lock);
    return _webSocket && _webSocket->state == Socket::State::Open ? _webSocket->id : 0;
}

bool WsClient::IsConnecting() const {
    const std::scoped_lock lock(_lock);
    return _webSocket && _webSocket->state == Socket::State::Connecting;
}

int WsClient::RefusedStatus() const {
    const std::scoped_lock lock(_lock);
    return _refusedStatus;
}

void WsClient::Send(std::string text, std::uint64_t connection) {
    if (_logMessages) Log::Info("[WsClient] sending message={} length={}", text, text.size());
    _sendQueue.Push({std::move(text), connection});
}

void WsClient::Close() {
    std::shared_ptr<Socket> socket;
    {
        const std::scoped_lock lock(_lock);
        if (_closing) return;
        _closing = true;
        socket = _webSocket;
    }
    _changed.notify_all();
    // The messages queued before the close go out ahead of it, unless the connection is stuck.
    _sendQueue.Stop();
    _sendQueue.WaitDrained(CloseTime);

    if (socket && socket->state == Socket::State::Open) {
        // The receiver runs the context, and so the close, until the server has answered it.
        asio::post(socket->io, [socket = socket.get()] { socket->StartClose(); });
        socket->WaitFor(socket->close, CloseTime);
    }
    if (socket) socket->Stop();
    for (std::thread* worker : {&ReceiveThread, &SendThread, &ReconnectThread}) {
        if (worker->joinable()) worker->join();
    }
    if (socket) socket->state = Socket::State::Closed;
}

std::shared_ptr<WsClient::Socket> WsClient::Current() const {
    const std::scoped_lock lock(_lock);
    return _webSocket;
}

bool WsClient::Pause(int milliseconds) {
    std::unique_lock lock(_lock);
    return !_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return _closing; });
}

bool WsClient::ConnectSocket(std::string& failure) {
    Log::Info("[WsClient] Connecting to: {}", _serverUri);
    const Url url = *ParseEndpoint(_serverUri);
    std::shared_ptr<Socket> socket;
    {
        const std::scoped_lock lock(_lock);
        if (_closing) return false;
        const std::uint64_t id = ++_lastConnection;
        socket = url.secure ? std::shared_ptr<Socket>(std::make_shared<SocketOf<true>>(id))
                            : std::make_shared<SocketOf<false>>(id);
        // The old socket is dropped here; whoever still works with it finishes with that one.
        _webSocket = socket;
    }

    try {
        std::vector<tcp::endpoint> endpoints;
        if (const auto address = Sockets::NumericAddress(url.host)) {
            endpoints.emplace_back(*address, url.port);
        } else {
            auto lookUp = Sockets::StartLookUp(url);
            while (lookUp.wait_for(20ms) != std::future_status::ready) {
                if (!Pause(0)) return false;
            }
            endpoints = lookUp.get();
        }
        socket->StartHandshake(endpoints, url, _authorization ? _authorization() : std::string(), *_tls);
        Log::Info("[WsClient] Waiting to connect...");
        if (!socket->RunUntilDone(socket->handshake)) return false;
        if (const beast::error_code fault = socket->Take(socket->handshake)) throw beast::system_error(fault);
    } catch (const beast::system_error& error) {
        failure = error.code().message();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        if (socket->refusedStatus != 0) {
            failure += " with HTTP " + std::to_string(socket->refusedStatus);
            const std::scoped_lock lock(_lock);
            _refusedStatus = socket->refusedStatus;
        }
        socket->state = Socket::State::Closed;
        // A warning, not an error: a server that is down is an everyday state of a game, not a fault in it.
        Log::Warning("[WsClient] Exception connecting ws {}", failure);
        return false;
    }

    {
        const std::scoped_lock lock(_lock);
        socket->state = Socket::State::Open;
        _refusedStatus = 0;
    }
    _changed.notify_all();
    Log::Info("[WsClient] Connect status: {}", socket->StateName());
    return true;
}

void WsClient::RunReconnect() {
    // Attempts a pause apart, also before the first connection: a server that refuses is not asked again at once.
    for (std::string failure; !ConnectSocket(failure); failure.clear()) {
        if (!Pause(_reconnectDelayInterval)) return;
    }
    Log::Info("[WsClient] WebSocket Reconnect looping.");
    while (Pause(_reconnectDelayInterval)) {
        const std::shared_ptr<Socket> socket = Current();
        if (socket->state != Socket::State::Closed) continue;
        Log::Info("[WsClient] state={}. connecting...", socket->StateName());
        if (std::string failure; !ConnectSocket(failure) && !failure.empty())
            Log::Info("[WsClient] Failed to connect, reason: {}", failure);
    }
}

void WsClient::RunReceive() {
    Log::Info("[WsClient] WebSocket Message Receiver looping.");
    for (;;) {
        const std::shared_ptr<Socket> socket = Current();
        if (!socket || socket->state != Socket::State::Open) {
            // A close that comes before this worker has taken up a fresh connection still needs the context run
            // for the goodbye to be said on it.
            if (!Pause(_readMessageInterval) && !IsOpen()) return;
            continue;
        }

        std::string message;
        bool warned = false;
        for (;;) {
            socket->Reset(socket->read);
            socket->StartRead();
            if (!socket->RunUntilDone(socket->read)) return;
            if (const beast::error_code fault = socket->Take(socket->read)) {
                if (fault != websocket::error::closed && fault != asio::error::operation_aborted)
                    Log::Info("[WsClient] The connection broke: {}", fault.message());
                socket->Fail();
                break;
            }
            message.append(socket->readBuffer.data(), socket->readBytes);
            if (message.size() > MaxMessageSize) {
                Log::Warning("[WsClient] A message is bigger than {} bytes: closing", MaxMessageSize);
                socket->Fail();
                break;
            }
            if (message.size() > MaxReadSize && !std::exchange(warned, true))
                Log::Warning("[WsClient] Warning: Message is bigger than expected!");
            if (!socket->MessageDone()) continue;
            if (socket->GotBinary() && !message.empty()) receiveQueue.Push(std::move(message));
            break;
        }
        // A closing client goes on reading, so that the close reaches the server and its answer comes back.
    }
}

void WsClient::RunSend() {
    Log::Info("[WsClient] WebSocket Message Sender looping.");
    const auto write = [this](Block& block) {
        const std::shared_ptr<Socket> socket = Current();
        if (!socket || socket->id != block.connection || socket->state != Socket::State::Open) return;

        socket->Reset(socket->write);
        asio::post(socket->io, [socket = socket.get(), bytes = std::move(block.bytes)]() mutable {
            socket->outgoing = std::move(bytes);
            socket->StartWrite();
        });
        if (socket->WaitFor(socket->write) && socket->Take(socket->write))
            Log::Info("[WsClient] A message was lost: {}", socket->Take(socket->write).message());
    };
    while (std::optional<Block> block = _sendQueue.Take()) {
        write(*block);
        _sendQueue.Finished();
    }
}

}  // namespace quellmor

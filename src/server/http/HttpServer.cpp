/*
 * Accepts TCP connections on one port and turns what each peer sends into a WebRequest for the
 * handler. Listener owns the io_context, the acceptor and the single thread that runs them, and
 * makes a Connection for each accepted socket. A Connection goes round through ReadHeader,
 * OnHeader, OnRequest, Write and OnWritten until an answer ends the keep-alive; then it drains its
 * input and goes away. An upgrade leaves this round and takes the stream with it. Nothing is
 * locked, because answers given on other threads are posted back to the network thread.
 */
#include "server/http/HttpServer.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "platform/base/Log.h"
#include "server/http/HttpUpgrade.h"

namespace quellmor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

constexpr std::size_t ReadBlockBytes = 64 << 10;
constexpr auto AcceptPause = 250ms;

WebRequest ToWebRequest(http::request<http::string_body> message) {
    const std::string_view target = message.target();
    // The target is a view into the message, and moving the body out leaves it intact. For
    // "/a?b=1" the path is "/a"; without a question mark find gives npos and the whole target is
    // kept.
    WebRequest request{.method = message.method_string(),
                       .path = std::string(target.substr(0, target.find('?'))),
                       .body = std::move(message.body())};
    for (const auto& field : message) {
        std::string name = field.name_string();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // emplace does not overwrite, so of a repeated header the first value stays.
        request.headers.emplace(std::move(name), field.value());
    }
    return request;
}

/// One peer's requests, each answered before the next is read. It lives as long as an operation or a Respond
/// refers to it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const HttpLimits& limits, const HttpServer::Handler& handler)
        : _stream(std::move(socket)), _limits(limits), _handler(handler) {}

    void ReadHeader() {
        // A parser serves one message, so each request gets a new one. The buffer is kept, because
        // it may already hold the start of the next request.
        _parser.emplace().body_limit(_limits.bodyBytes);
        _stream.expires_after(_limits.patience);
        http::async_read_header(_stream, _buffer, *_parser, Then(&Connection::OnHeader));
    }

private:
    using Step = void (Connection::*)(error_code);

    // The callback owns a reference to the connection. Once no operation is pending and no Respond
    // is left, the connection is destroyed and its socket closes.
    std::function<void(error_code, std::size_t)> Then(Step step) {
        return [self = shared_from_this(), step](error_code fault, std::size_t) { (*self.*step)(fault); };
    }

    void OnHeader(error_code fault) {
        if (fault) return Refuse(fault);
        // Beast reads no more at a time than the buffer has room for.
        _buffer.reserve(std::min<std::uint64_t>(_parser->content_length().value_or(0), ReadBlockBytes));
        _stream.expires_after(_limits.patience);
        http::async_read(_stream, _buffer, *_parser, Then(&Connection::OnRequest));
    }

    void OnRequest(error_code fault) {
        if (fault) return Refuse(fault);
        if (_handler.upgrade && beast::websocket::is_upgrade(_parser->get())) {
            // The deadline for the request would otherwise go on running and cut off the
            // WebSocket.
            _stream.expires_never();
            return _handler.upgrade(std::make_unique<HttpUpgrade>(std::move(_stream), _parser->release()));
        }
        // Both flags are read before release() moves the request out of the parser. HTTP/1.0 peers
        // get one answer per connection, even if they ask to keep it open.
        const bool keepAlive = _parser->keep_alive() && _parser->get().version() == 11;
        const bool withBody = _parser->get().method() != http::verb::head;
        _handler.serve(ToWebRequest(_parser->release()), [=, self = shared_from_this()](WebResponse response) {
            if (!withBody) response.body.clear();
            asio::post(self->_stream.get_executor(), [=, response = std::move(response)]() mutable {
                self->Write(std::move(response), keepAlive);
            });
        });
    }

    void Refuse(error_code fault) {
        const bool peerIsGone = fault.category() != make_error_code(http::error::bad_method).category() ||
                                fault == http::error::end_of_stream || fault == http::error::partial_message;
        if (peerIsGone) return;
        const bool tooLarge = fault == http::error::body_limit || fault == http::error::header_limit ||
                              fault == http::error::buffer_overflow;
        Write(_handler.refuse(tooLarge ? 413 : 400), false);
    }

    void Write(WebResponse response, bool keepAlive) {
        _response.result(response.status);
        _response.set(http::field::content_type, response.contentType);
        _response.keep_alive(keepAlive);
        _response.body() = std::move(response.body);
        // Derives the Content-Length from the body, so it must come after the body is set.
        _response.prepare_payload();
        _stream.expires_after(_limits.patience);
        http::async_write(_stream, _response, Then(&Connection::OnWritten));
    }

    void OnWritten(error_code fault) {
        if (fault) return;
        // Reads the flag and leaves a fresh response in one step, so that no header carries over
        // to the next answer.
        if (std::exchange(_response, {}).keep_alive()) return ReadHeader();
        _stream.socket().shutdown(tcp::socket::shutdown_send, fault);
        Discard(fault);
    }

    /// Closing with unread input would reset the connection, and a peer still sending would lose the answer.
    void Discard(error_code fault) {
        if (fault) return;
        _buffer.clear();
        // The bytes are never committed, so each round reuses the same space. It ends when the
        // peer closes or when the deadline set in Write passes.
        _stream.async_read_some(_buffer.prepare(ReadBlockBytes), Then(&Connection::Discard));
    }

    beast::tcp_stream _stream;
    const HttpLimits& _limits;
    const HttpServer::Handler& _handler;
    beast::flat_buffer _buffer{2 * ReadBlockBytes};
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
};

}  // namespace

class HttpServer::Listener {
public:
    Listener(const std::string& host, std::uint16_t port, HttpLimits limits) : _limits(limits) {
        try {
            _acceptor = tcp::acceptor(_io, *tcp::resolver(_io).resolve(host, std::to_string(port)).begin());
        } catch (const beast::system_error& error) {
            throw std::runtime_error(
                fmt::format("Cannot listen on {} port {}: {}. Choose another --host or --port.", host, port,
                            error.code().message()));
        }
        _port = _acceptor.local_endpoint().port();
    }

    ~Listener() { Stop(); }

    std::uint16_t Port() const { return _port; }

    void Start(Handler handler) {
        _handler = std::move(handler);
        Accept();
        // A handler's exception ends run() without stopping the context, so the loop enters it
        // again.
        _thread = std::thread([this] {
            while (!_io.stopped()) Log::Catching("HttpServer", [this] { _io.run(); });
        });
    }

    // Must not be called on the network thread, which cannot join itself. The joinable test allows
    // a second call, as from the destructor, and a call without Start.
    void Stop() {
        _io.stop();
        if (_thread.joinable()) _thread.join();
    }

private:
    void Accept() {
        _acceptor.async_accept([this](error_code fault, tcp::socket socket) {
            if (fault) return AcceptLater(fault);
            Accept();
            socket.set_option(tcp::no_delay(true), fault);
            std::make_shared<Connection>(std::move(socket), _limits, _handler)->ReadHeader();
        });
    }

    /// Out of descriptors, trying again at once would only spin.
    void AcceptLater(error_code fault) {
        Log::Warning("[HttpServer] Cannot accept a connection: {}", fault.message());
        _pause.expires_after(AcceptPause);
        _pause.async_wait([this](error_code) { Accept(); });
    }

    // Connections refer to _limits and _handler. Both are declared before _io and so outlive it,
    // and destroying _io releases the connections that pending callbacks still hold.
    HttpLimits _limits;
    Handler _handler;
    asio::io_context _io{1};
    tcp::acceptor _acceptor{_io};
    asio::steady_timer _pause{_io};
    std::uint16_t _port = 0;
    std::thread _thread;
};

HttpServer::HttpServer(const std::string& host, std::uint16_t port, HttpLimits limits)
    : _listener(std::make_unique<Listener>(host, port, limits)) {}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
    return _listener->Port();
}

void HttpServer::Start(Handler handler) {
    _listener->Start(std::move(handler));
}

void HttpServer::Stop() {
    _listener->Stop();
}

}  // namespace quellmor

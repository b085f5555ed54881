#include "platform/net/HttpClient.h"

#include <deque>
#include <future>
#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <poll.h>

#include "platform/net/Sockets.h"
#include "platform/net/Url.h"

namespace quellmor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Well below the time after which servers close an idle connection, so that a request never meets the closing.
constexpr auto MaxIdleTime = 10s;
constexpr std::size_t ReadBlockBytes = 64 << 10;

void CheckDeadline(SteadyClock::time_point deadline) {
    if (SteadyClock::now() >= deadline) throw beast::system_error(beast::error::timeout);
}

awaitable<std::vector<tcp::endpoint>> Resolve(const Url& url, SteadyClock::time_point deadline) {
    if (const auto address = Sockets::NumericAddress(url.host))
        co_return std::vector(1, tcp::endpoint(*address, url.port));

    auto endpoints = Sockets::StartLookUp(url);
    asio::steady_timer pause(co_await asio::this_coro::executor);
    while (endpoints.wait_for(0s) != std::future_status::ready) {
        CheckDeadline(deadline);
        pause.expires_after(2ms);
        co_await pause.async_wait(use_awaitable);
    }
    co_return endpoints.get();
}

/// One open connection to one server, with or without TLS.
class Connection {
public:
    Connection(asio::io_context& io, Url origin) : _origin(std::move(origin)), _tcp(io) {
        _buffer.reserve(ReadBlockBytes);
    }

    awaitable<void> Open(ssl::context* tls, SteadyClock::time_point deadline) {
        const auto endpoints = co_await Resolve(_origin, deadline);
        _tcp.expires_at(deadline);
        co_await _tcp.async_connect(endpoints, use_awaitable);
        _tcp.socket().set_option(tcp::no_delay(true));
        if (!tls) co_return;

        _tls.emplace(_tcp, *tls);
        Sockets::ExpectHost(_tls->native_handle(), _origin.host);
        co_await _tls->async_handshake(ssl::stream_base::client, use_awaitable);
    }

    /// Anything to read between two requests means that the server has closed its end.
    bool CanServe(const Url& url) {
        pollfd socket{.fd = _tcp.socket().native_handle(), .events = POLLIN};
        return url.secure == _origin.secure && url.Authority() == _origin.Authority() &&
               SteadyClock::now() < _reusableUntil && poll(&socket, 1, 0) == 0;
    }

    awaitable<HttpResponse> Exchange(const Url& url, HttpRequest& request, std::size_t maxBytes) {
        http::request<http::string_body> message;
        message.method_string(request.method);
        message.target(url.target);
        message.set(http::field::host, url.Authority());
        for (const auto& [name, value] : request.headers) message.set(name, value);
        message.body() = std::move(request.body);
        message.prepare_payload();

        http::response_parser<http::string_body> parser;
        parser.body_limit(maxBytes);
        _tcp.expires_at(request.deadline);
        co_await http::async_write(*this, message, use_awaitable);
        // Read in one go with its body, the header's length would escape the limit.
        co_await http::async_read_header(*this, _buffer, parser, use_awaitable);
        co_await http::async_read(*this, _buffer, parser, use_awaitable);

        const bool reusable = parser.keep_alive() && _buffer.size() == 0;
        _reusableUntil = SteadyClock::now() + (reusable ? MaxIdleTime : 0s);
        HttpResponse response{.status = static_cast<int>(parser.get().result_int())};
        response.body = std::move(parser.get().body());
        co_return response;
    }

    // Being a stream itself, the connection needs Beast's algorithms compiled once for both transports.
    using executor_type = beast::tcp_stream::executor_type;
    executor_type get_executor() { return _tcp.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        WithTransport([&](auto& stream) { stream.async_read_some(buffers, std::forward<Handler>(handler)); });
    }
    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        WithTransport([&](auto& stream) { stream.async_write_some(buffers, std::forward<Handler>(handler)); });
    }

private:
    template <class Use>
    void WithTransport(Use use) {
        _tls ? use(*_tls) : use(_tcp);
    }

    Url _origin;
    beast::tcp_stream _tcp;
    std::optional<ssl::stream<beast::tcp_stream&>> _tls;
    beast::flat_buffer _buffer;
    SteadyClock::time_point _reusableUntil;
};

}  // namespace

class HttpClient::Worker {
public:
    Worker(ReplyQueue replies, HttpClientOptions options)
        : _replies(std::move(replies)), _options(std::move(options)), _thread([this] { _io.run(); }) {}

    ~Worker() {
        _io.stop();
        _thread.join();
    }

    void Send(HttpRequest request, OnResponse onResponse) {
        Job job{std::move(request), std::move(onResponse), _replies.BeginCall()};
        asio::post(_io, [this, job = std::move(job)]() mutable {
            _jobs.push_back(std::move(job));
            if (_jobs.size() == 1) asio::co_spawn(_io, RunJobs(), asio::detached);
        });
    }

private:
    struct Job {
        HttpRequest request;
        OnResponse onResponse;
        ReplyQueue::Call call;
    };

    awaitable<void> RunJobs() {
        for (; !_jobs.empty(); _jobs.pop_front()) {
            Job& job = _jobs.front();
            HttpResponse response;
            try {
                response = co_await Perform(job.request);
            } catch (const beast::system_error& error) {
                response.failure = error.code().message();
            } catch (const std::exception& error) {
                response.failure = error.what();
            }
            if (!response.failure.empty()) _connection.reset();
            _replies.Post(std::bind_front(std::exchange(job.onResponse, nullptr), std::move(response)));
        }
    }

    awaitable<HttpResponse> Perform(HttpRequest& request) {
        const std::optional<Url> url = Url::Parse(request.url);
        if (!url) throw std::runtime_error("Not an http or https address");
        CheckDeadline(request.deadline);

        if (!_connection || !_connection->CanServe(*url)) {
            _connection.emplace(_io, *url);
            ssl::context* const tls = url->secure ? &Tls() : nullptr;
            co_await _connection->Open(tls, request.deadline);
        }
        co_return co_await _connection->Exchange(*url, request, _options.maxResponseBytes);
    }

    /// Made on first use: reading the system's certificates takes longer than starting the game's own server.
    ssl::context& Tls() {
        if (_tls) return *_tls;
        ssl::context tls(ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        tls.set_verify_mode(ssl::verify_peer);
        const auto& trusted = _options.trustedCertificates;
        trusted.empty() ? tls.set_default_verify_paths() : tls.load_verify_file(trusted.string());
        return _tls.emplace(std::move(tls));
    }

    ReplyQueue _replies;
    HttpClientOptions _options;
    asio::io_context _io{1};
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_io.get_executor()};
    std::optional<ssl::context> _tls;
    std::optional<Connection> _connection;
    /// The first is being sent.
    std::deque<Job> _jobs;
    std::thread _thread;
};

HttpClient::HttpClient(ReplyQueue replies, HttpClientOptions options)
    : _worker(std::make_unique<Worker>(std::move(replies), std::move(options))) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, OnResponse onResponse) {
    _worker->Send(std::move(request), TiedTo(_life, std::move(onResponse)));
}

}  // namespace quellmor

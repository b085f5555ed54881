/*
 * Drives one WebSocket through chains of callbacks, each of which holds a shared pointer to the
 * connection and so keeps it alive. Reading repeats from Read to OnRead until it fails or is held.
 * Writing goes through a queue whose front is the message on the wire, and OnWritten starts the
 * next. Errors and slow peers end in Finish, which acts once. The flags and the queue have no
 * lock, so all calls belong on the socket's executor.
 */
#include "server/sockets/SocketConnection.h"

#include <utility>

#include <boost/asio/buffer.hpp>

#include "platform/base/Log.h"

namespace quellmor {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using beast::error_code;

/// A buffer that once held a large message gives its memory back, since thousands of connections idle.
constexpr std::size_t KeptBufferBytes = 64 << 10;

}  // namespace

SocketConnection::SocketConnection(beast::tcp_stream stream, std::string player, std::string_view service)
    : _socket(std::move(stream)), _player(std::move(player)), _service(service) {}

void SocketConnection::Open(const beast::http::request<beast::http::string_body>& request) {
    _socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    _socket.read_message_max(MaxMessageBytes);
    _socket.binary(true);
    _socket.async_accept(request, [self = shared_from_this()](error_code fault) {
        if (fault) return self->Finish();
        // Set before OnOpened, so that a connection ended inside OnOpened still gets its OnClosed.
        self->_open = true;
        self->OnOpened();
        if (self->_finished) return;
        self->Read();
        if (!self->_waiting.empty()) self->Write();
    });
}

void SocketConnection::Send(std::shared_ptr<const std::string> message) {
    if (_finished || _closing) return;
    // The message being written still counts. With 31 MiB waiting, a message of 2 MiB passes the
    // limit of 32 MiB and ends the connection, so OnClosed can run before Send returns.
    if (_waiting.size() >= MaxWaitingMessages || _waitingBytes + message->size() > MaxWaitingBytes) {
        Log::Warning("[{}] {} reads too slowly and is disconnected", _service, _player);
        return Finish();
    }
    _waitingBytes += message->size();
    _waiting.push_back(std::move(message));
    // A longer queue means a write is under way, and the stream allows only one at a time;
    // OnWritten will reach this message.
    if (_open && _waiting.size() == 1) Write();
}

void SocketConnection::CloseAfterSending() {
    if (_finished || std::exchange(_closing, true)) return;
    // If messages are waiting, OnWritten starts the closing handshake after the last one.
    if (_open && _waiting.empty()) {
        _socket.async_close(websocket::close_code::normal,
                            [self = shared_from_this()](error_code) { self->Finish(); });
    }
}

void SocketConnection::ResumeReading() {
    // Without a paused read this does nothing, since a second read beside a pending one is not
    // allowed.
    if (_readPaused && !_finished) {
        _readPaused = false;
        Read();
    }
}

void SocketConnection::Read() {
    _socket.async_read(_buffer,
                       [self = shared_from_this()](error_code fault, std::size_t) { self->OnRead(fault); });
}

void SocketConnection::OnRead(error_code fault) {
    if (fault) return Finish();
    // The game sends binary messages alone.
    if (_socket.got_binary() && !_closing) {
        const auto bytes = _buffer.data();
        // The view points into the buffer, which is emptied below, so OnMessage must copy what it
        // wants to keep.
        OnMessage(std::string_view(static_cast<const char*>(bytes.data()), bytes.size()));
    } else if (!_socket.got_binary() && !std::exchange(_toldOfText, true)) {
        Log::Warning("[{}] {} sends text frames, which are dropped: every message is one binary frame", _service,
                     _player);
    }
    _buffer.consume(_buffer.size());
    if (_buffer.capacity() > KeptBufferBytes) _buffer.shrink_to_fit();
    // OnMessage may have ended the connection, and then no new read may start.
    if (_finished) return;
    if (ReadingHeld()) {
        _readPaused = true;
        return;
    }
    Read();
}

void SocketConnection::Write() {
    // The front stays in the queue until OnWritten, which keeps its bytes alive during the write.
    _socket.async_write(boost::asio::buffer(*_waiting.front()),
                        [self = shared_from_this()](error_code fault, std::size_t) { self->OnWritten(fault); });
}

void SocketConnection::OnWritten(error_code fault) {
    if (fault) return Finish();
    _waitingBytes -= _waiting.front()->size();
    _waiting.pop_front();
    if (_finished) return;
    if (!_waiting.empty()) return Write();
    if (_closing) {
        _socket.async_close(websocket::close_code::normal,
                            [self = shared_from_this()](error_code) { self->Finish(); });
    }
}

/// What is still waiting to be written goes with the connection, since a write may be using it.
void SocketConnection::Finish() {
    if (std::exchange(_finished, true)) return;
    error_code ignored;
    beast::get_lowest_layer(_socket).socket().close(ignored);
    // A handshake that failed was never announced by OnOpened, so its end is not announced either.
    if (_open) OnClosed();
}

}  // namespace quellmor

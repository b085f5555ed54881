#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace quellmor {

/// One signed-in player's WebSocket on the HTTP server's thread: the handshake, reading one message at a time, and
/// a bounded queue of messages to write. A service derives from it and takes the messages.
class SocketConnection : public std::enable_shared_from_this<SocketConnection> {
public:
    /// Larger messages close the connection.
    static constexpr std::size_t MaxMessageBytes = 16 << 20;
    /// A peer that lets this much wait unread is too slow to keep.
    static constexpr std::size_t MaxWaitingMessages = 1 << 16;
    static constexpr std::size_t MaxWaitingBytes = 32 << 20;

    /// `service` names the service in the log.
    SocketConnection(boost::beast::tcp_stream stream, std::string player, std::string_view service);
    virtual ~SocketConnection() = default;

    /// Completes the handshake, then reads until the peer goes.
    void Open(const boost::beast::http::request<boost::beast::http::string_body>& request);
    void Send(std::shared_ptr<const std::string> message);
    void Send(std::string message) { Send(std::make_shared<const std::string>(std::move(message))); }

    /// Ends the connection; on its own executor.
    void Close() { Finish(); }
    /// Ends the connection with a closing handshake once everything waiting has been written.
    void CloseAfterSending();

    const std::string& Player() const { return _player; }
    boost::asio::any_io_executor Executor() { return _socket.get_executor(); }

protected:
    virtual void OnOpened() = 0;
    virtual void OnMessage(std::string_view text) = 0;
    /// Once, after `OnOpened`, when the connection ends for any reason.
    virtual void OnClosed() = 0;
    /// Asked after each message; when true, reading waits for `ResumeReading`.
    virtual bool ReadingHeld() const { return false; }
    void ResumeReading();

private:
    void Read();
    void OnRead(boost::beast::error_code fault);
    void Write();
    void OnWritten(boost::beast::error_code fault);
    /// Ends the connection at once, without the closing handshake.
    void Finish();

    boost::beast::websocket::stream<boost::beast::tcp_stream> _socket;
    std::string _player;
    std::string _service;
    boost::beast::flat_buffer _buffer;
    std::deque<std::shared_ptr<const std::string>> _waiting;
    std::size_t _waitingBytes = 0;
    bool _open = false;
    bool _readPaused = false;
    bool _closing = false;
    bool _finished = false;
    /// A text frame has been dropped and logged; later ones are dropped quietly.
    bool _toldOfText = false;
};

}  // namespace quellmor

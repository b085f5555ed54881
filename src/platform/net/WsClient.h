#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quellmor {

struct WsClientOptions {
    /// Such as "ws://127.0.0.1:8080/socket/api" or "wss://play.example.org/socket/api".
    std::string wsEndpoint;
    /// The pause between two checks of the connection, in milliseconds.
    int reconnectDelayInterval = 0;
    /// The pause of the receiver while there is nothing to read from, in milliseconds.
    int readMessageInterval = 0;
    /// Sent with every handshake in X-Authorization. Called on a worker, so it must be safe on any thread.
    std::function<std::string()> authorization;
    /// A PEM file of authorities to trust for wss in place of the system's.
    std::filesystem::path trustedCertificates;
    /// Whether each message sent is logged; a stream of many small ones each second is better left out.
    bool logMessages = true;
};

/// A first-in first-out queue that any thread may fill and empty.
template <class T>
class ConcurrentFifo {
public:
    void Push(T value) {
        const std::scoped_lock lock(_lock);
        _items.push_back(std::move(value));
    }
    std::optional<T> TryPop() {
        const std::scoped_lock lock(_lock);
        if (_items.empty()) return std::nullopt;
        T value = std::move(_items.front());
        _items.pop_front();
        return value;
    }

private:
    std::mutex _lock;
    std::deque<T> _items;
};

/// The same, whose reader waits while it is empty, until it is stopped.
template <class T>
class BlockingFifo {
public:
    void Push(T value) {
        {
            const std::scoped_lock lock(_lock);
            _items.push_back(std::move(value));
        }
        _changed.notify_all();
    }
    /// None once stopped and emptied: what was pushed before the stop is still taken. The taker calls
    /// Finished once it has dealt with the value.
    std::optional<T> Take() {
        std::unique_lock lock(_lock);
        _changed.wait(lock, [this] { return _stopped || !_items.empty(); });
        if (_items.empty()) return std::nullopt;
        T value = std::move(_items.front());
        _items.pop_front();
        ++_inHand;
        return value;
    }
    void Finished() {
        {
            const std::scoped_lock lock(_lock);
            --_inHand;
        }
        _changed.notify_all();
    }
    /// Waits, at most that long, until everything pushed has been taken and dealt with.
    void WaitDrained(std::chrono::milliseconds limit) {
        std::unique_lock lock(_lock);
        _changed.wait_for(lock, limit, [this] { return _items.empty() && _inHand == 0; });
    }
    void Stop() {
        {
            const std::scoped_lock lock(_lock);
            _stopped = true;
        }
        _changed.notify_all();
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<T> _items;
    int _inHand = 0;
    bool _stopped = false;
};

/// One WebSocket connection to the game service that reopens itself when it drops, over ws or wss. Three workers
/// of its own receive, send and reconnect; the owner's thread only queues requests and takes the received texts.
/// Every message is one binary frame of UTF-8 JSON.
class WsClient {
public:
    static constexpr int DefaultConnectDelayInterval = 50;
    static constexpr int DefaultReConnectDelayInterval = 3000;
    static constexpr int DefaultReadDelayInterval = 33;
    /// A message above this is logged as unexpected.
    static constexpr std::uint64_t MaxReadSize = 1 << 20;
    /// A message above this closes the connection, so that nobody can make the game hold any amount of memory.
    static constexpr std::uint64_t MaxMessageSize = 16 << 20;

    /// Makes the workers without starting them.
    WsClient();
    /// Closes when that was not done.
    ~WsClient();
    WsClient(const WsClient&) = delete;
    WsClient& operator=(const WsClient&) = delete;

    /// Starts the workers and the first connection attempt, and returns at once; attempts go on, a reconnect
    /// pause apart, until one succeeds. Throws when the endpoint is empty or not a ws or wss address. Once only.
    void Connect(const WsClientOptions& options);

    /// A number for the open connection, new with each one; 0 while none is open. A new number is how the owner
    /// learns of a connection or a reconnection, on its own thread.
    std::uint64_t OpenConnection() const;
    bool IsOpen() const { return OpenConnection() != 0; }
    bool IsConnecting() const;
    /// The HTTP status with which the server answered the latest handshake that it did not upgrade, such as 401
    /// for a ticket it refuses; 0 before any, and again once a connection opens.
    int RefusedStatus() const;

    /// Queues one message for that connection and returns at once. When the connection is gone by the time the
    /// sender reaches it, the message is dropped: its answer could only ever come on a connection that is closed.
    void Send(std::string text, std::uint64_t connection);

    /// Received texts, oldest first.
    ConcurrentFifo<std::string> receiveQueue;

    /// Ends the three workers, whatever the server does, and closes an open connection with status 1000.
    /// The client is not used again.
    void Close();

private:
    class Socket;
    template <bool Secure>
    class SocketOf;
    struct Block {
        std::string bytes;
        std::uint64_t connection;
    };

    /// False when it failed, with `failure` telling why, or when the client was closed meanwhile.
    bool ConnectSocket(std::string& failure);
    std::shared_ptr<Socket> Current() const;
    /// False when the client was closed meanwhile.
    bool Pause(int milliseconds);
    void RunReceive();
    void RunSend();
    void RunReconnect();

    int _readMessageInterval = DefaultReadDelayInterval;
    int _reconnectDelayInterval = DefaultReConnectDelayInterval;
    std::string _serverUri;
    std::function<std::string()> _authorization;
    bool _logMessages = true;
    struct Tls;
    std::unique_ptr<Tls> _tls;

    mutable std::mutex _lock;
    /// Raised when a socket opens and when the client closes.
    std::condition_variable _changed;
    std::shared_ptr<Socket> _webSocket;
    std::uint64_t _lastConnection = 0;
    int _refusedStatus = 0;
    bool _closing = false;

    BlockingFifo<Block> _sendQueue;
    std::thread ReceiveThread;
    std::thread SendThread;
    std::thread ReconnectThread;
};

}  // namespace quellmor

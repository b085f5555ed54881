#include "support/TestSocket.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quellmor {
namespace {

int Checked(long result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "TestSocket");
    return static_cast<int>(result);
}

sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

TestSocket::TestSocket(int descriptor) : _descriptor(Checked(descriptor)) {
    // A receive or send that runs out of time fails with -1, which makes Read throw and Write
    // return. Accepted sockets pass through here too, so they get their own timeouts.
    const timeval patience{.tv_sec = 20};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(_descriptor, SOL_SOCKET, option, &patience, sizeof patience);
}

// The -1 left behind tells the other's destructor that there is nothing to close; otherwise the
// descriptor would be closed twice.
TestSocket::TestSocket(TestSocket&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

TestSocket::~TestSocket() {
    if (_descriptor >= 0) close(_descriptor);
}

TestSocket TestSocket::Listen() {
    TestSocket listener(socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 makes the system choose a free port, which Port() reads back for the client.
    const sockaddr_in address = Loopback(0);
    Checked(bind(listener._descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    Checked(listen(listener._descriptor, SOMAXCONN));
    return listener;
}

TestSocket TestSocket::Connect(std::uint16_t port) {
    TestSocket peer(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address = Loopback(port);
    Checked(connect(peer._descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    return peer;
}

TestSocket TestSocket::Accept() const {
    return TestSocket(accept(_descriptor, nullptr, nullptr));
}

std::uint16_t TestSocket::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    Checked(getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size));
    return ntohs(address.sin_port);
}

void TestSocket::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE and end the whole
        // test program. A send may take part of the bytes: if 4 of 10 go out, the loop goes on
        // with the other 6.
        const ssize_t sent = send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) return;
        bytes.remove_prefix(sent);
    }
}

std::string TestSocket::Read(std::string_view end) const {
    std::string bytes;
    // Reads byte by byte so that nothing after `end` is taken from the socket; the next Read
    // starts right there. The empty `end` needs its own check, because every string ends with it
    // and the loop would stop at once.
    for (char byte; end.empty() || !bytes.ends_with(end); bytes += byte) {
        if (Checked(recv(_descriptor, &byte, 1, 0)) == 0) break;
    }
    return bytes;
}

bool LocalhostIsLoopback() {
    addrinfo* found = nullptr;
    const addrinfo wanted{.ai_family = AF_INET};
    if (getaddrinfo("localhost", nullptr, &wanted, &found) != 0) return false;
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    // Looks at the first address found, and before freeaddrinfo releases it.
    const bool loopback = address->sin_addr.s_addr == htonl(INADDR_LOOPBACK);
    freeaddrinfo(found);
    return loopback;
}

}  // namespace quellmor

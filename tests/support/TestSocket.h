#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quellmor {

/// A blocking loopback socket, for playing a peer that misbehaves. No wait lasts longer than twenty seconds.
class TestSocket {
public:
    /// On a free port.
    static TestSocket Listen();
    static TestSocket Connect(std::uint16_t port);

    TestSocket(TestSocket&& other) noexcept;
    ~TestSocket();

    TestSocket Accept() const;
    std::uint16_t Port() const;
    int Descriptor() const { return _descriptor; }

    /// Stops early, without complaint, when the peer has closed.
    void Write(std::string_view bytes) const;
    /// Reads up to and including `end`, or until the peer closes. Throws when the peer does neither.
    std::string Read(std::string_view end = {}) const;

private:
    explicit TestSocket(int descriptor);

    int _descriptor;
};

/// Whether the machine knows its loopback by the name "localhost": a bare root made for a container may have no
/// hosts file, and then that name goes to a name server that may not know it.
bool LocalhostIsLoopback();

}  // namespace quellmor

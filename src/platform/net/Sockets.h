#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <openssl/ssl.h>

#include "platform/net/Url.h"

namespace quellmor::Sockets {

/// The address itself when the host is written as one, so that it needs no look-up.
std::optional<boost::asio::ip::address> NumericAddress(const std::string& host);
/// A name look-up cannot be interrupted, so it runs on a thread that nobody has to wait for.
std::future<std::vector<boost::asio::ip::tcp::endpoint>> StartLookUp(const Url& url);
/// Makes the handshake fail unless the certificate was issued to that host.
void ExpectHost(SSL* session, const std::string& host);

}  // namespace quellmor::Sockets

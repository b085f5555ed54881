#include "platform/net/Sockets.h"

#include <stdexcept>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <openssl/x509v3.h>

namespace quellmor::Sockets {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

std::optional<asio::ip::address> NumericAddress(const std::string& host) {
    boost::system::error_code fault;
    const auto address = asio::ip::make_address(host, fault);
    return fault ? std::nullopt : std::optional(address);
}

std::future<std::vector<tcp::endpoint>> StartLookUp(const Url& url) {
    std::packaged_task lookUp([url] {
        asio::io_context io;
        const auto found = tcp::resolver(io).resolve(url.host, std::to_string(url.port));
        return std::vector<tcp::endpoint>(found.begin(), found.end());
    });
    auto endpoints = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    return endpoints;
}

void ExpectHost(SSL* session, const std::string& host) {
    const bool set = NumericAddress(host)
                         ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host.c_str())
                         : SSL_set1_host(session, host.c_str()) && SSL_set_tlsext_host_name(session, host.c_str());
    if (!set) throw std::runtime_error("The host name cannot be verified");
}

}  // namespace quellmor::Sockets

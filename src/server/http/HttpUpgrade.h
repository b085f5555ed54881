#pragma once

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace quellmor {

/// A connection handed over by the HTTP server with the request that asked to switch protocols. The stream
/// runs on the HTTP server's thread, and nothing has been answered yet.
struct HttpUpgrade {
    boost::beast::tcp_stream stream;
    boost::beast::http::request<boost::beast::http::string_body> request;
};

}  // namespace quellmor

#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/ReplyQueue.h"

namespace quellmor {

struct HttpRequest {
    std::string method = "POST";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    /// Waiting behind earlier requests counts too, so that no backlog builds up before a silent server.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
};

struct HttpResponse {
    /// Why no answer came; empty when one did, whatever its status.
    std::string failure;
    int status = 0;
    std::string body;
};

struct HttpClientOptions {
    std::size_t maxResponseBytes = 32 << 20;
    /// A PEM file of authorities to trust in place of the system's.
    std::filesystem::path trustedCertificates;
};

/// Sends HTTP and HTTPS requests from a thread of its own, one at a time and in order, over a connection that
/// it keeps open between them. No request is ever sent twice, and redirections are not followed.
class HttpClient {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;

    explicit HttpClient(ReplyQueue replies, HttpClientOptions options = {});
    /// Returns at once. Requests that are still open are dropped and their callbacks never run.
    ~HttpClient();

    /// The callback runs when the reply queue delivers.
    void Send(HttpRequest request, OnResponse onResponse);

private:
    class Worker;

    Tracked _life;
    std::unique_ptr<Worker> _worker;
};

}  // namespace quellmor

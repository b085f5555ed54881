#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quellmor {

struct Mail {
    /// A player has at most one waiting mail of each kind: a newer one takes its place.
    std::string_view kind;
    std::string to;
    std::string_view subject;
    std::string text;
};

/// The folder where mail waits, one file each, for the operator's mailer. The server sends nothing itself.
class Outbox {
public:
    explicit Outbox(std::filesystem::path folder);

    void Put(const std::string& playerId, const Mail& mail) const;
    void RemoveAll(const std::string& playerId) const;

private:
    std::filesystem::path _folder;
};

}  // namespace quellmor

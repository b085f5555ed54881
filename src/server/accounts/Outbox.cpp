#include "server/accounts/Outbox.h"

#include <fmt/core.h>

#include "platform/base/Files.h"

namespace quellmor {

Outbox::Outbox(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

void Outbox::Put(const std::string& playerId, const Mail& mail) const {
    ReplaceFile(
        _folder / fmt::format("{}-{}.eml", playerId, mail.kind),
        fmt::format("To: {}\nSubject: {}\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n{}\n",
                    mail.to, mail.subject, mail.text));
}

void Outbox::RemoveAll(const std::string& playerId) const {
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        if (entry.path().filename().string().starts_with(playerId + "-")) std::filesystem::remove(entry.path());
    }
}

}  // namespace quellmor

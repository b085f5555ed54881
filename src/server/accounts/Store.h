#pragma once

#include <functional>
#include <string>

#include "platform/base/Clock.h"
#include "server/accounts/Outbox.h"
#include "server/accounts/Rankings.h"
#include "server/storage/Database.h"

namespace quellmor {

/// What the account operations work on. It is used on the database's thread alone.
struct Store {
    Database& database;
    const Clock& clock;
    Outbox outbox;
    /// The server's address as players know it, for links in mail.
    std::string publicUrl;
    Rankings rankings{database};
    /// Told of a player whose tickets no longer stand, because the account is deleted or they were revoked.
    std::function<void(const std::string& playerId)> onSignedOut;
};

}  // namespace quellmor

#pragma once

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
};

}  // namespace quellmor

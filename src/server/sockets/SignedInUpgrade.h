#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <boost/beast/http/status.hpp>

#include "server/accounts/Store.h"
#include "server/http/HttpUpgrade.h"
#include "server/storage/DatabaseThread.h"

namespace quellmor {

/// Answers a handshake that is turned down, then closes.
void RefuseUpgrade(const std::shared_ptr<HttpUpgrade>& upgrade, boost::beast::http::status status);

/// Checks the session ticket in X-Authorization on the database's thread, then, on the stream's own executor,
/// gives the signed-in player's id to `open`. A missing or unknown ticket is answered with 401; `service` names
/// the service in the log.
void AcceptSignedIn(DatabaseThread& databaseThread, Store& store, std::unique_ptr<HttpUpgrade> upgrade,
                    std::string_view service,
                    std::function<void(std::shared_ptr<HttpUpgrade> upgrade, std::string player)> open);

}  // namespace quellmor

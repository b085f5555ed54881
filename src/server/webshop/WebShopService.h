#pragma once

#include <string_view>

#include "server/WorkQueue.h"
#include "server/accounts/Passwords.h"
#include "server/accounts/Store.h"
#include "server/http/HttpServer.h"
#include "server/storage/DatabaseThread.h"
#include "server/webshop/WebShopCatalogue.h"

namespace quellmor {

/// A web shop of our own, for test purchases: nothing is charged and nothing leaves the server. A player signs
/// in with the account's e-mail and password, opens orders for catalogue ids, and pays, declines or cancels them
/// on the order's payment page, from the game's payment window, or with a call of their own. Routes and answers
/// are in docs/operator.md.
class WebShopService {
public:
    /// Without a catalogue, any well-formed id is sold.
    WebShopService(DatabaseThread& databaseThread, Store& store, PasswordCost cost,
                   std::optional<WebShopCatalogue> catalogue = std::nullopt);

    /// Whether the request is one of the web shop's; it is then answered.
    bool Serve(const WebRequest& request, Respond& respond);

private:
    void SignIn(const WebRequest& request, Respond respond);

    DatabaseThread& _databaseThread;
    Store& _store;
    PasswordCost _passwordCost;
    std::optional<WebShopCatalogue> _catalogue;
    /// Hashing a password takes a while; it must hold up neither the network nor the database.
    WorkQueue _passwordThread{1};
};

}  // namespace quellmor

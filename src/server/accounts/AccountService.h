#pragma once

#include <string>

#include "server/WorkQueue.h"
#include "server/accounts/Routes.h"
#include "server/http/HttpServer.h"

namespace quellmor {

/// Answers the calls under /Client, /Server and /Admin. It checks who is calling and hands each call to the
/// thread where it belongs, so that neither the disk nor a password ever holds up the network.
class AccountService {
public:
    AccountService(DatabaseThread& databaseThread, Store& store, std::string operatorSecret, PasswordCost cost);

    void Serve(WebRequest request, Respond respond);

private:
    void ServeOnStore(const Routes::Route& route, WebRequest request, Respond respond);
    void ServeWithPassword(const Routes::Route& route, WebRequest request, Respond respond);

    DatabaseThread& _databaseThread;
    Store& _store;
    std::string _operatorSecret;
    PasswordCost _passwordCost;
    Routes _routes;
    WorkQueue _passwordThreads;
};

}  // namespace quellmor

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/json/Records.h"
#include "server/accounts/Passwords.h"
#include "server/accounts/Players.h"
#include "server/accounts/Refusal.h"
#include "server/storage/DatabaseThread.h"

namespace quellmor {

/// What an operation has to work with when it hashes a password. It runs on a thread set aside for that, and
/// visits the store in between.
class PasswordCall {
public:
    PasswordCall(DatabaseThread& databaseThread, Store& store, PasswordCost cost, std::string ticket)
        : _databaseThread(databaseThread), _store(store), _cost(cost), _ticket(std::move(ticket)) {}

    const std::string& Ticket() const { return _ticket; }
    std::string Hash(std::string_view password) const { return HashPassword(password, _cost); }

    /// Runs the work on the database's thread as one transaction, and waits for its result.
    template <class Work>
    auto WithStore(Work work) const {
        std::invoke_result_t<Work, Store&> result;
        _databaseThread.Run([&] { result = work(_store); });
        return result;
    }

private:
    DatabaseThread& _databaseThread;
    Store& _store;
    PasswordCost _cost;
    std::string _ticket;
};

/// The table of the account service's operations. An operation is a plain function from a request record to a
/// result record; how it is added says who may call it.
class Routes {
public:
    struct Route {
        bool operatorOnly = false;
        /// One of these two is set. They return the result as JSON text.
        std::function<std::string(Store&, const std::string& ticket, const Json& body)> onStore;
        std::function<std::string(const PasswordCall&, const Json& body)> withPassword;
    };

    template <class Result, class Request>
    void ForAnyone(Result (*operation)(Store&, const Request&), std::string_view path = Request::Route) {
        _routes[path].onStore = [operation](Store& store, const std::string&, const Json& body) {
            return ToJsonText(operation(store, FromJson<Request>(body)));
        };
    }

    /// The operation is told whose ticket came with the call.
    template <class Result, class Request>
    void ForPlayer(Result (*operation)(Store&, const std::string& playerId, const Request&)) {
        _routes[Request::Route].onStore = [operation](Store& store, const std::string& ticket, const Json& body) {
            const std::string playerId = Players::Authenticate(store, ticket);
            return ToJsonText(operation(store, playerId, FromJson<Request>(body)));
        };
    }

    template <class Result, class Request>
    void ForOperator(Result (*operation)(Store&, const Request&), std::string_view path) {
        ForAnyone(operation, path);
        _routes[path].operatorOnly = true;
    }

    /// Lets the operator do what a player does, as the player whom the request names in `PlayFabId`.
    template <class Result, class Request>
    void ForOperator(Result (*operation)(Store&, const std::string& playerId, const Request&),
                     std::string_view path) {
        _routes[path] = {true, [operation](Store& store, const std::string&, const Json& body) {
                             const auto playerId = FromJson<std::string>(body["PlayFabId"]);
                             Players::RequireExisting(store, playerId);
                             return ToJsonText(operation(store, playerId, FromJson<Request>(body)));
                         }};
    }

    template <class Result, class Request>
    void WithPassword(Result (*operation)(const PasswordCall&, const Request&)) {
        _routes[Request::Route].withPassword = [operation](const PasswordCall& call, const Json& body) {
            return ToJsonText(operation(call, FromJson<Request>(body)));
        };
    }

    const Route* Find(std::string_view path) const {
        const auto found = _routes.find(path);
        return found == _routes.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string_view, Route> _routes;
};

/// The password check of an e-mail login, wrong guesses slowing the next ones. On a match `onMatch` runs in the
/// transaction that clears the count; otherwise it throws a Refusal.
void CheckEmailPassword(const PasswordCall& call, const std::string& email, const std::string& password,
                        const std::function<void(Store&, const std::string& playerId)>& onMatch);

// Each is defined in the file of its name.
void AddLoginRoutes(Routes& routes);
void AddEmailRoutes(Routes& routes);
void AddTitleRoutes(Routes& routes);
void AddPlayerDataRoutes(Routes& routes);
void AddSocialRoutes(Routes& routes);
void AddTrustedRoutes(Routes& routes);

}  // namespace quellmor

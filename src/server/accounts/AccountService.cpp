#include "server/accounts/AccountService.h"

#include "platform/accounts/Secrets.h"
#include "server/accounts/Envelope.h"

namespace quellmor {
namespace {

using Code = PlayFabErrorCode;

constexpr int PasswordThreads = 2;
/// A longer queue would not be worked off before its callers give up.
constexpr std::size_t MaxWaitingPasswords = 100;

/// A call that has no parameters may come without a body.
Json BodyOf(const WebRequest& request) {
    return request.body.empty() ? Json(Json::Object{}) : Json::Parse(request.body);
}

std::string TicketOf(const WebRequest& request) {
    return request.Header("x-authorization");
}

}  // namespace

AccountService::AccountService(DatabaseThread& databaseThread, Store& store, std::string operatorSecret,
                               PasswordCost cost)
    : _databaseThread(databaseThread),
      _store(store),
      _operatorSecret(std::move(operatorSecret)),
      _passwordCost(cost),
      _passwordThreads(PasswordThreads) {
    for (const auto add :
         {AddLoginRoutes, AddEmailRoutes, AddTitleRoutes, AddPlayerDataRoutes, AddSocialRoutes, AddTrustedRoutes})
        add(_routes);
}

void AccountService::Serve(WebRequest request, Respond respond) {
    const Routes::Route* route = request.method == "POST" ? _routes.Find(request.path) : nullptr;
    if (!route) return respond(Envelope::Failure(404, Code::InvalidRequest, "There is no such operation"));
    if (route->operatorOnly && !Secrets::Equal(request.Header("x-secretkey"), _operatorSecret))
        return respond(Envelope::Failure(401, Code::NotAuthenticated, "X-SecretKey is missing or wrong"));

    if (route->withPassword) return ServeWithPassword(*route, std::move(request), std::move(respond));
    ServeOnStore(*route, std::move(request), std::move(respond));
}

void AccountService::ServeOnStore(const Routes::Route& route, WebRequest request, Respond respond) {
    const auto result = std::make_shared<std::string>();
    _databaseThread.Post([&store = _store, operation = route.onStore, request = std::move(request),
                          result] { *result = operation(store, TicketOf(request), BodyOf(request)); },
                         [result, respond = std::move(respond)](std::exception_ptr failure) {
                             respond(failure ? Envelope::Failure(std::move(failure)) : Envelope::Success(*result));
                         });
}

void AccountService::ServeWithPassword(const Routes::Route& route, WebRequest request, Respond respond) {
    if (_passwordThreads.Backlog() >= MaxWaitingPasswords)
        return respond(Envelope::Failure(503, Code::ServiceUnavailable, "The server is busy; try again"));

    _passwordThreads.Post([this, &route, request = std::move(request), respond = std::move(respond)] {
        try {
            const PasswordCall call(_databaseThread, _store, _passwordCost, TicketOf(request));
            respond(Envelope::Success(route.withPassword(call, BodyOf(request))));
        } catch (const std::exception&) {
            respond(Envelope::Failure(std::current_exception()));
        }
    });
}

}  // namespace quellmor

#include "platform/accounts/SandboxGoogle.h"
#include "platform/accounts/Secrets.h"
#include "server/accounts/Routes.h"

// Signing in with a device or a Google account.
namespace quellmor {
namespace {

/// A column of `players` that identifies an account.
struct Identity {
    Sql find;
    Sql assign;
};
constexpr Identity Device{"SELECT id FROM players WHERE device_fingerprint = ?",
                          "UPDATE players SET device_fingerprint = ? WHERE id = ?"};
constexpr Identity Google{"SELECT id FROM players WHERE google_id = ?",
                          "UPDATE players SET google_id = ? WHERE id = ?"};

template <class Request>
LoginResult SignInBy(Store& store, const Identity& identity, const std::string& key, const Request& request) {
    if (const auto playerId = store.database.Value<std::string>(identity.find, key))
        return Players::SignIn(store, *playerId, request.InfoRequestParameters, false);
    if (!request.CreateAccount) throw Refusal(Refusal::Code::AccountNotFound, "There is no such account");

    const std::string playerId = Players::Create(store);
    store.database.Execute(identity.assign, key, playerId);
    return Players::SignIn(store, playerId, request.InfoRequestParameters, true);
}

std::string GoogleIdOf(const std::string& authCode) {
    const std::optional<std::string> googleId = SandboxGoogle::UserIdOfCode(authCode);
    if (!googleId) throw Refusal(Refusal::Code::InvalidGoogleToken, "The authorization code is not valid");
    return *googleId;
}

LoginResult LoginWithCustomId(Store& store, const LoginWithCustomIdRequest& request) {
    RequireLength("CustomId", request.CustomId, 1, 100);
    return SignInBy(store, Device, Secrets::Fingerprint(request.CustomId), request);
}

LoginResult LoginWithGoogleAccount(Store& store, const LoginWithGoogleAccountRequest& request) {
    return SignInBy(store, Google, GoogleIdOf(request.ServerAuthCode), request);
}

EmptyResult LinkGoogleAccount(Store& store, const std::string& playerId, const LinkGoogleAccountRequest& request) {
    Database& database = store.database;
    const std::string googleId = GoogleIdOf(request.ServerAuthCode);
    const auto owner = database.Value<std::string>(Google.find, googleId);
    // A logout makes the device forget a link that the account still has.
    if (owner == playerId) return {};

    if (owner) throw Refusal(Refusal::Code::LinkedAccountAlreadyClaimed, "Another player has that Google account");
    if (database.Row<>("SELECT 1 FROM players WHERE id = ? AND google_id IS NOT NULL", playerId))
        throw Refusal(Refusal::Code::AccountAlreadyLinked, "The player has another Google account");
    database.Execute(Google.assign, googleId, playerId);
    return {};
}

}  // namespace

void AddLoginRoutes(Routes& routes) {
    routes.ForAnyone(LoginWithCustomId);
    routes.ForAnyone(LoginWithGoogleAccount);
    routes.ForPlayer(LinkGoogleAccount);
}

}  // namespace quellmor

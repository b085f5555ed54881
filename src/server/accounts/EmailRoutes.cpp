#include <algorithm>

#include <fmt/core.h>

#include "platform/accounts/Secrets.h"
#include "server/accounts/Routes.h"

// Accounts with an e-mail address and a password.
namespace quellmor {
namespace {

using Code = Refusal::Code;

constexpr std::int64_t Second = 1000;
constexpr int FreeAttempts = 5;
constexpr std::int64_t FirstPause = 5 * Second;
/// Anyone can cause the pause, so it must not keep the owner out for long.
constexpr std::int64_t LongestPause = 300 * Second;
constexpr std::int64_t RecoveryLife = 3600 * Second;

/// Sent by the page that the recovery mail links to.
struct ResetPasswordRequest {
    static constexpr std::string_view Route = "/Client/ResetPassword";

    std::string Token;
    std::string Password;
    QUELLMOR_FIELDS(Token, Password)
};

struct EmailLogin {
    std::string playerId;
    std::string email;
    std::string passwordHash;
    int failedAttempts = 0;
    std::int64_t lastAttempt = 0;
};

/// The address goes into a mail's header, so nothing may pass that could end it or add a recipient.
void RequireAddress(std::string_view email) {
    const std::size_t at = email.find('@');
    const std::string_view domain = at == std::string_view::npos ? "" : email.substr(at + 1);
    const bool plain = email.find_first_of("<>()[],;:\\\"") == std::string_view::npos &&
                       std::ranges::none_of(email, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    const bool dotted =
        domain.find('.') != std::string_view::npos && !domain.starts_with('.') && !domain.ends_with('.');
    if (!plain || !dotted || at == 0 || at != email.rfind('@') || email.size() > 254)
        throw Refusal(Code::InvalidEmailAddress, "That is not an e-mail address");
}

std::string HashNewPassword(const PasswordCall& call, const std::string& password) {
    RequireLength("Password", password, 6, 100);
    return call.Hash(password);
}

EmailLogin FindLogin(Store& store, const std::string& email) {
    const auto row = store.database.Row<std::string, std::string, std::string, int, std::int64_t>(
        "SELECT player, email, password_hash, failed_attempts, last_attempt FROM email_logins WHERE email = ?",
        email);
    if (!row) throw Refusal(Code::AccountNotFound, "No account has that e-mail address");
    return std::make_from_tuple<EmailLogin>(*row);
}

void AddLogin(Store& store, const std::string& playerId, const std::string& email, const std::string& username,
              const std::string& passwordHash) {
    Database& database = store.database;
    if (database.Row<>("SELECT 1 FROM email_logins WHERE player = ?", playerId))
        throw Refusal(Code::AccountAlreadyLinked, "The player already has an e-mail login");
    if (database.Row<>("SELECT 1 FROM email_logins WHERE email = ?", email))
        throw Refusal(Code::EmailAddressNotAvailable, "Another player has that e-mail address");
    database.Execute("INSERT INTO email_logins (player, email, username, password_hash) VALUES (?, ?, ?, ?)",
                     playerId, email, username, passwordHash);
}

std::int64_t PauseAfter(int failedAttempts) {
    if (failedAttempts < FreeAttempts) return 0;
    return std::min(FirstPause << std::min(failedAttempts - FreeAttempts, 16), LongestPause);
}

/// An attempt counts as failed until it succeeds, so that guesses sent side by side gain nothing.
EmailLogin BeginAttempt(Store& store, const std::string& email) {
    EmailLogin login = FindLogin(store, email);
    const std::int64_t now = store.clock.Now();
    const std::int64_t left = login.lastAttempt + PauseAfter(login.failedAttempts) - now;
    const bool clockWentBack = now < login.lastAttempt;
    if (left > 0 && !clockWentBack) {
        throw Refusal(Code::FailedLoginAttemptRateLimitExceeded,
                      fmt::format("Too many wrong passwords; try again in {} s", (left + Second - 1) / Second));
    }
    store.database.Execute(
        "UPDATE email_logins SET failed_attempts = failed_attempts + 1, last_attempt = ? WHERE player = ?", now,
        login.playerId);
    return login;
}

LoginResult LoginWithEmailAddress(const PasswordCall& call, const LoginWithEmailAddressRequest& request) {
    LoginResult result;
    CheckEmailPassword(call, request.Email, request.Password, [&](Store& store, const std::string& playerId) {
        result = Players::SignIn(store, playerId, request.InfoRequestParameters, false);
    });
    return result;
}

LoginResult RegisterPlayFabUser(const PasswordCall& call, const RegisterPlayFabUserRequest& request) {
    RequireAddress(request.Email);
    const std::string hash = HashNewPassword(call, request.Password);
    return call.WithStore([&](Store& store) {
        const std::string playerId = Players::Create(store);
        AddLogin(store, playerId, request.Email, "", hash);
        return Players::SignIn(store, playerId, request.InfoRequestParameters, true);
    });
}

/// Nobody signs in by user name, so it need not be unique, and any hero's name will do.
EmptyResult AddUsernamePassword(const PasswordCall& call, const AddUsernamePasswordRequest& request) {
    const std::string playerId =
        call.WithStore([&](Store& store) { return Players::Authenticate(store, call.Ticket()); });
    RequireAddress(request.Email);
    RequireLength("Username", request.Username, 0, 100);
    const std::string hash = HashNewPassword(call, request.Password);
    return call.WithStore([&](Store& store) {
        Players::RequireExisting(store, playerId);
        AddLogin(store, playerId, request.Email, request.Username, hash);
        return EmptyResult{};
    });
}

EmptyResult AddOrUpdateContactEmail(Store& store, const std::string& playerId,
                                    const AddOrUpdateContactEmailRequest& request) {
    RequireAddress(request.EmailAddress);
    store.database.Execute("UPDATE players SET contact_email = ? WHERE id = ?", request.EmailAddress, playerId);
    store.outbox.Put(playerId, {.kind = "contact",
                                .to = request.EmailAddress,
                                .subject = "Your Quellmor account",
                                .text = fmt::format("This is now the contact address of the Quellmor account {0}.\n"
                                                    "Теперь это контактный адрес учётной записи Quellmor {0}.",
                                                    playerId)});
    return {};
}

EmptyResult SendAccountRecoveryEmail(Store& store, const SendAccountRecoveryEmailRequest& request) {
    RequireAddress(request.Email);
    const EmailLogin login = FindLogin(store, request.Email);
    const std::string token = Secrets::RandomHex(16);
    store.database.Execute(
        "UPDATE email_logins SET recovery_fingerprint = ?, recovery_expires = ? WHERE player = ?",
        Secrets::Fingerprint(token), store.clock.Now() + RecoveryLife, login.playerId);
    // Behind the '#' the token stays out of every proxy's log.
    store.outbox.Put(login.playerId,
                     {.kind = "recovery",
                      .to = login.email,
                      .subject = "Choose a new Quellmor password",
                      .text = fmt::format("To choose a new password, open this link within an hour.\n"
                                          "Чтобы задать новый пароль, откройте ссылку в течение часа.\n\n"
                                          "{}/recover#{}\n\n"
                                          "If you did not ask for this, ignore it: nothing has changed.\n"
                                          "Если вы этого не запрашивали, ничего не делайте: пароль не изменился.",
                                          store.publicUrl, token)});
    return {};
}

EmptyResult ResetPassword(const PasswordCall& call, const ResetPasswordRequest& request) {
    const std::string hash = HashNewPassword(call, request.Password);
    return call.WithStore([&](Store& store) {
        const auto playerId = store.database.Value<std::string>(
            "UPDATE email_logins SET password_hash = ?, failed_attempts = 0, recovery_fingerprint = NULL "
            "WHERE recovery_fingerprint = ? AND recovery_expires > ? RETURNING player",
            hash, Secrets::Fingerprint(request.Token), store.clock.Now());
        if (!playerId) throw Refusal(Code::NotAuthorized, "The link has expired or was already used");
        Players::RevokeTickets(store, *playerId);
        return EmptyResult{};
    });
}

}  // namespace

void CheckEmailPassword(const PasswordCall& call, const std::string& email, const std::string& password,
                        const std::function<void(Store&, const std::string& playerId)>& onMatch) {
    RequireAddress(email);
    const EmailLogin login = call.WithStore([&](Store& store) { return BeginAttempt(store, email); });
    const bool matches = PasswordMatches(password, login.passwordHash);

    call.WithStore([&](Store& store) {
        // The password may have been reset while it was being checked.
        if (!matches || FindLogin(store, email).passwordHash != login.passwordHash)
            throw Refusal(Code::InvalidEmailOrPassword, "The e-mail address or the password is wrong");
        store.database.Execute("UPDATE email_logins SET failed_attempts = 0 WHERE player = ?", login.playerId);
        onMatch(store, login.playerId);
        return true;
    });
}

void AddEmailRoutes(Routes& routes) {
    routes.WithPassword(LoginWithEmailAddress);
    routes.WithPassword(RegisterPlayFabUser);
    routes.WithPassword(AddUsernamePassword);
    routes.WithPassword(ResetPassword);
    routes.ForPlayer(AddOrUpdateContactEmail);
    routes.ForAnyone(SendAccountRecoveryEmail);
}

}  // namespace quellmor

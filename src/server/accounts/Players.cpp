#include "server/accounts/Players.h"

#include <algorithm>
#include <cctype>

#include "platform/accounts/Secrets.h"
#include "server/accounts/Refusal.h"

namespace quellmor::Players {
namespace {

constexpr std::int64_t Hour = 3'600'000;
constexpr std::int64_t TicketLife = 24 * Hour;
/// Renewing at every use would turn every read into a write.
constexpr std::int64_t RenewalStep = Hour;

}  // namespace

std::string Create(Store& store) {
    std::string id = Secrets::RandomHex(8);
    std::ranges::transform(id, id.begin(), [](unsigned char digit) { return std::toupper(digit); });
    store.database.Execute("INSERT INTO players (id) VALUES (?)", id);
    return id;
}

void RequireExisting(Store& store, const std::string& playerId) {
    if (!store.database.Row<>("SELECT 1 FROM players WHERE id = ?", playerId))
        throw Refusal(Refusal::Code::AccountNotFound, "There is no such player");
}

std::string DisplayName(Store& store, const std::string& playerId) {
    return store.database.Value<std::string>("SELECT display_name FROM players WHERE id = ?", playerId)
        .value_or("");
}

LoginResult SignIn(Store& store, const std::string& playerId, const CombinedInfoRequest& wanted,
                   bool newlyCreated) {
    Database& database = store.database;
    const std::int64_t now = store.clock.Now();
    LoginResult result{
        .PlayFabId = playerId, .SessionTicket = Secrets::RandomHex(32), .NewlyCreated = newlyCreated};

    database.Execute("DELETE FROM tickets WHERE player = ? AND expires <= ?", playerId, now);
    database.Execute("INSERT INTO tickets VALUES (?, ?, ?)", Secrets::Fingerprint(result.SessionTicket), playerId,
                     now + TicketLife);

    CombinedInfo& info = result.InfoResultPayload;
    if (wanted.GetPlayerProfile) info.PlayerProfile = {playerId, DisplayName(store, playerId)};
    if (wanted.GetUserAccountInfo) {
        const auto email = database.Value<std::string>("SELECT email FROM email_logins WHERE player = ?", playerId);
        info.AccountInfo = {playerId, {email.value_or("")}};
    }
    return result;
}

std::string Authenticate(Store& store, const std::string& ticket) {
    if (ticket.empty()) throw Refusal(Refusal::Code::NotAuthenticated, "Sign in first");

    const std::int64_t now = store.clock.Now();
    const std::string fingerprint = Secrets::Fingerprint(ticket);
    const auto found = store.database.Row<std::string, std::int64_t>(
        "SELECT player, expires FROM tickets WHERE fingerprint = ? AND expires > ?", fingerprint, now);
    if (!found) throw Refusal(Refusal::Code::InvalidSessionTicket, "The ticket is unknown or has expired");

    const auto& [playerId, expires] = *found;
    if (std::abs(now + TicketLife - expires) >= RenewalStep)
        store.database.Execute("UPDATE tickets SET expires = ? WHERE fingerprint = ?", now + TicketLife,
                               fingerprint);
    return playerId;
}

void RevokeTickets(Store& store, const std::string& playerId) {
    store.database.Execute("DELETE FROM tickets WHERE player = ?", playerId);
    store.database.Execute("DELETE FROM webshop_sessions WHERE player = ?", playerId);
    if (store.onSignedOut) store.onSignedOut(playerId);
}

}  // namespace quellmor::Players

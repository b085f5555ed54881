#pragma once

#include <string>

#include "platform/accounts/LoginRecords.h"
#include "server/accounts/Store.h"

/// Accounts and the tickets that stand for them. What cannot be done throws a Refusal.
namespace quellmor::Players {

/// Makes an account that has no login yet, and returns its id.
std::string Create(Store& store);
void RequireExisting(Store& store, const std::string& playerId);
std::string DisplayName(Store& store, const std::string& playerId);

/// Issues a ticket. Earlier ones stay valid, since a player may use several devices.
LoginResult SignIn(Store& store, const std::string& playerId, const CombinedInfoRequest& wanted, bool newlyCreated);
/// Whose ticket this is. A ticket expires when it has not been used for about a day.
std::string Authenticate(Store& store, const std::string& ticket);
void RevokeTickets(Store& store, const std::string& playerId);

}  // namespace quellmor::Players

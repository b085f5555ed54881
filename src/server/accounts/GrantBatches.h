#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

/// The player's "GrantItems": batches that the operator hands to a player, each new until the player's game has
/// granted it. Only the operator adds batches, and the player's own writes may only mark them received, so that
/// neither side's write of the whole record can undo the other's.
namespace quellmor::GrantBatches {

inline constexpr std::string_view Key = "GrantItems";

/// The stored record with one more new batch of `grantItems` at its end. Throws a Refusal when a grant is faulty
/// or the stored record cannot be read.
std::string Appended(const std::optional<std::string>& stored, const Json& grantItems);

/// What is stored once the player's game has written `written`: a stored batch becomes received when the written
/// record has, at the same place, a received batch with the same grants; every other stored batch stays as it
/// is, and batches that only the written record has are dropped. Nothing when nothing is stored.
std::optional<std::string> MarkedReceived(const std::optional<std::string>& stored, std::string_view written);

}  // namespace quellmor::GrantBatches

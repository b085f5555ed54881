#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/FriendState.h"
#include "platform/json/Json.h"

namespace quellmor {

/// A login time as the game service keeps it, in Unix milliseconds.
struct LongData {
    std::int64_t value = 0;
    QUELLMOR_FIELDS(value)
};

/// Where a player's card and login time live on the game service; only that player writes them.
namespace PlayerCardKeys {
inline std::string PlayerInfo(const std::string& playFabId) {
    return "playerInfo:" + playFabId;
}
inline std::string LoginTime(const std::string& playFabId) {
    return "loginTime:" + playFabId;
}
}  // namespace PlayerCardKeys

/// Reads a card that another game wrote, as an object or as the JSON text of one. None when it is malformed or
/// names no player; a gender, a stat or an equipment entry that this game cannot read is left out, so the card
/// shows without it.
std::optional<PlayerInfo> ReadPlayerInfo(const Json& card);
Json WritePlayerInfo(const PlayerInfo& card);

/// The most letters of a player's name that are shown; another game may send any length.
inline constexpr std::size_t ShownNameLength = 32;
/// The name cut to ShownNameLength letters, the cut marked with an ellipsis.
std::string ShownName(std::string_view name);

}  // namespace quellmor

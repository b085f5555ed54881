#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

/// The game service's messages: one JSON object in each binary WebSocket message. Requests name their record
/// in `type`; answers carry a WebSocketMessageType number there instead.
namespace quellmor::GameProtocol {

inline constexpr std::string_view RequestTypePrefix = "com.dorvanse.gameservice.dto.";

enum class WebSocketMessageType : int {
    ChannelMessage = 0,
    ChannelConnected = 1,
    Error = 2,
    SaveQueueDataResponse = 3,
    GetQueueDataResponse = 4,
    SetPropertyResponse = 5,
    GetPropertyResponse = 6,
    OnlineResponse = 7,
    MapDeleteResponse = 8,
    MapReadAllResponse = 9,
    MapPutResponse = 10,
};

enum class MessageBroadcastOption : int { All = 0, Others = 1 };

/// The `type` of a channel payload.
enum class GlobalEventType : int { RouletteWin = 0, GiftSent = 1, UpdatePlayerInfo = 2 };

inline constexpr std::string_view GameChannelName = "quellmor-channel";
inline constexpr std::string_view PersonalChannelSuffix = ":channel";
inline constexpr std::string_view PurchaseMapName = "quellmor-purchases";
inline constexpr std::string_view GiftEntryName = "FriendGiftEvent";
inline constexpr std::int64_t Unlimited = -1;

/// The record named by a request's `type`, such as "GetPropertyRequest"; empty when it names none.
std::string_view RequestName(const Json& request);

/// A member that should be a text; empty when it is missing or something else.
std::string TextOf(const Json& record, std::string_view member);

/// The GlobalEventType of a channel payload, written as a number or as a numeric text.
std::optional<int> PayloadType(const Json& payload);

/// The player whose personal channel this is, or empty.
std::string_view PersonalChannelOwner(std::string_view channel);

/// An answer with its `type` first and the other members in the given order.
std::string Answer(WebSocketMessageType type, Json::Object members = {});
/// The same, for the records that put `type` last.
std::string AnswerTypeLast(WebSocketMessageType type, Json::Object members);

}  // namespace quellmor::GameProtocol

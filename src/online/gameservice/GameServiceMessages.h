/*
 * Holds the messages as plain structs whose initializers already set the right `type`, so a sender
 * fills in just the rest. Requests take theirs from the strings in MessageTypes and answers from
 * the WebSocketMessageType enumerators. A receiver can read the kind alone through
 * WebSocketMessageTypeProjection and then pick the full struct for the same text. QUELLMOR_FIELDS
 * repeats the member names of each struct, so a new member has to be added there as well.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Reflect.h"
#include "platform/json/Json.h"

// The game service's protocol, both ways: one JSON object per binary WebSocket message. Requests name their record
// in `type`; answers give their kind as a number. Installed games speak it, so none of it changes.
namespace quellmor {

namespace MessageTypes {
// These strings are wire values and do not follow the C++ names, so renaming a struct must leave
// them alone. Most constants share their name with a struct in the enclosing namespace:
// MessageTypes::OnlineRequest is the string, OnlineRequest the struct, so the qualifier in the
// initializers below is needed.
inline constexpr const char* ListenChannelRequestType = "com.dorvanse.gameservice.dto.ListenChannelRequest";
inline constexpr const char* PublishChannelMessageRequestType =
    "com.dorvanse.gameservice.dto.PublishChannelMessageRequest";
inline constexpr const char* SetPlayFabIdRequest = "com.dorvanse.gameservice.dto.SetPlayFabIdRequest";
inline constexpr const char* SaveQueueDataRequest = "com.dorvanse.gameservice.dto.SaveQueueDataRequest";
inline constexpr const char* GetQueueDataRequest = "com.dorvanse.gameservice.dto.GetQueueDataRequest";
inline constexpr const char* DeleteQueueDataRequest = "com.dorvanse.gameservice.dto.DeleteQueueDataRequest";
inline constexpr const char* SetPropertyRequest = "com.dorvanse.gameservice.dto.SetPropertyRequest";
inline constexpr const char* GetPropertyRequest = "com.dorvanse.gameservice.dto.GetPropertyRequest";
inline constexpr const char* OnlineRequest = "com.dorvanse.gameservice.dto.OnlineRequest";
inline constexpr const char* MapPutRequest = "com.dorvanse.gameservice.dto.MapPutRequest";
inline constexpr const char* MapDeleteRequest = "com.dorvanse.gameservice.dto.MapDeleteRequest";
}  // namespace MessageTypes

QUELLMOR_ENUM(MessageBroadcastOption, All, Others);
// The order is part of the protocol because the kind travels as a number: a name inserted in the
// middle would shift the number of those after it.
QUELLMOR_ENUM(WebSocketMessageType, ChannelMessage, ChannelConnected, Error, SaveQueueDataResponse,
              GetQueueDataResponse, SetPropertyResponse, GetPropertyResponse, OnlineResponse, MapDeleteResponse,
              MapReadAllResponse, MapPutResponse);
/// The kind of a channel message, under "type" in its payload.
QUELLMOR_ENUM(GlobalEventType, RouletteWin, GiftSent, UpdatePlayerInfo);

/// The names that the game uses on the service.
namespace GameServiceConst {
inline constexpr const char* Type = "type";
inline constexpr const char* GameChannelName = "quellmor-channel";
inline constexpr const char* PurchaseMapName = "quellmor-purchases";
/// A property that never expires.
inline constexpr std::int64_t Unlimited = -1;
}  // namespace GameServiceConst

struct ListenChannelRequest {
    std::string channel;
    std::string type = MessageTypes::ListenChannelRequestType;
    QUELLMOR_FIELDS(channel, type)
};

struct PublishChannelMessageRequest {
    std::string channel;
    /// An object whose "type" holds a GlobalEventType.
    Json payload;
    MessageBroadcastOption broadcastOption = MessageBroadcastOption::All;
    std::string type = MessageTypes::PublishChannelMessageRequestType;
    QUELLMOR_FIELDS(channel, payload, broadcastOption, type)
};

struct SetPlayFabIdRequest {
    std::string playFabId;
    std::string type = MessageTypes::SetPlayFabIdRequest;
    QUELLMOR_FIELDS(playFabId, type)
};

// One key can hold several entries, which is why GetQueueDataResponse returns a list and not a
// single object.
struct SaveQueueDataRequest {
    std::string queueName;
    std::string key;
    Json data;
    std::string type = MessageTypes::SaveQueueDataRequest;
    QUELLMOR_FIELDS(queueName, key, data, type)
};

struct GetQueueDataRequest {
    std::string queueName;
    std::string key;
    std::string type = MessageTypes::GetQueueDataRequest;
    QUELLMOR_FIELDS(queueName, key, type)
};

// Names a key but no single entry under it. Here `key` comes before `queueName`, the reverse of
// the two queue requests above. Both are strings, so positional initialization in the other order
// would compile and swap them; designated initializers avoid that.
struct DeleteQueueDataRequest {
    std::string key;
    std::string queueName;
    std::string type = MessageTypes::DeleteQueueDataRequest;
    QUELLMOR_FIELDS(key, queueName, type)
};

struct SetPropertyRequest {
    /// The owner's PlayFab id.
    std::string executorName;
    std::string key;
    // A lifetime in milliseconds, so 60000 is one minute. Left alone it is -1, and the property
    // stays for good.
    std::int64_t ttlMillis = GameServiceConst::Unlimited;
    Json data;
    std::string type = MessageTypes::SetPropertyRequest;
    QUELLMOR_FIELDS(executorName, key, ttlMillis, data, type)
};

struct GetPropertyRequest {
    /// The owner's PlayFab id.
    std::string executorName;
    std::string key;
    std::string type = MessageTypes::GetPropertyRequest;
    QUELLMOR_FIELDS(executorName, key, type)
};

struct OnlineRequest {
    std::string playFabId;
    std::string type = MessageTypes::OnlineRequest;
    QUELLMOR_FIELDS(playFabId, type)
};

// `type` is the first member in the map messages, so a positional {"m", "k"} would put "m" into
// `type` and "k" into `mapName`. Name the members when filling one in.
struct MapPutRequest {
    std::string type = MessageTypes::MapPutRequest;
    std::string mapName;
    std::string key;
    Json value;
    QUELLMOR_FIELDS(type, mapName, key, value)
};

struct MapDeleteRequest {
    std::string type = MessageTypes::MapDeleteRequest;
    std::string mapName;
    std::string key;
    QUELLMOR_FIELDS(type, mapName, key)
};

// The part that all answers share. A default-made one holds the first enumerator, ChannelMessage,
// so that value alone does not show that a kind was read.
struct WebSocketMessageTypeProjection {
    WebSocketMessageType type{};
    QUELLMOR_FIELDS(type)
};

// The one answer here whose kind is not named after its struct: it carries ChannelConnected.
struct ListenChannelResponse {
    WebSocketMessageType type = WebSocketMessageType::ChannelConnected;
    std::string channel;
    QUELLMOR_FIELDS(type, channel)
};

// Starts as a failure, so success has to be stated. It has no key, so the answer itself does not
// say which save it belongs to.
struct SaveQueueDataResponse {
    WebSocketMessageType type = WebSocketMessageType::SaveQueueDataResponse;
    bool success = false;
    QUELLMOR_FIELDS(type, success)
};

struct GetQueueDataResponse {
    WebSocketMessageType type = WebSocketMessageType::GetQueueDataResponse;
    std::string key;
    /// One object for each stored entry.
    std::vector<Json> data;
    QUELLMOR_FIELDS(type, key, data)
};

struct SetPropertyResponse {
    bool success = false;
    WebSocketMessageType type = WebSocketMessageType::SetPropertyResponse;
    QUELLMOR_FIELDS(success, type)
};

struct GetPropertyResponse {
    std::string key;
    /// Null when nothing is stored under the key.
    Json data;
    WebSocketMessageType type = WebSocketMessageType::GetPropertyResponse;
    QUELLMOR_FIELDS(key, data, type)
};

// Does not repeat the playFabId that was asked about, so whoever asks must remember it.
struct OnlineResponse {
    bool online = false;
    WebSocketMessageType type = WebSocketMessageType::OnlineResponse;
    QUELLMOR_FIELDS(online, type)
};

// Both map answers repeat the map's name and the key, which lets them be matched to their
// requests. They have no success flag.
struct MapDeleteResponse {
    WebSocketMessageType type = WebSocketMessageType::MapDeleteResponse;
    std::string mapName;
    std::string key;
    QUELLMOR_FIELDS(type, mapName, key)
};

struct MapPutResponse {
    WebSocketMessageType type = WebSocketMessageType::MapPutResponse;
    std::string mapName;
    std::string key;
    QUELLMOR_FIELDS(type, mapName, key)
};

}  // namespace quellmor

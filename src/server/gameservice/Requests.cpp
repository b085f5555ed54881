// What each request does, and the rules of who may do it. A refused request that has an answer still gets one,
// shaped as if it had failed, since the game matches answers to requests by their order alone.

#include <boost/asio/post.hpp>

#include "platform/base/Log.h"
#include "server/accounts/Players.h"
#include "server/gameservice/GameConnection.h"
#include "server/gameservice/GameService.h"
#include "server/gameservice/Protocol.h"

namespace quellmor {
namespace {

using namespace GameProtocol;
using Type = WebSocketMessageType;

// MaySetProperty also uses the first entry by index, as the key prefix of a player's card, so the
// order matters.
constexpr std::string_view OwnKeyPrefixes[] = {"playerInfo:", "loginTime:"};

/// A card's record, which may come as an object or as its JSON text.
Json CardOf(const Json& value) {
    if (!value.IsString()) return value;
    try {
        return Json::Parse(value.AsString());
    } catch (const JsonError&) {
        // A text that is not JSON counts as an empty record instead of failing the request.
        return {};
    }
}

bool IsOwnCard(const Json& card, const std::string& player) {
    return TextOf(CardOf(card), "playFabId") == player;
}

/// Anyone may tell a player of a gift; nothing else goes into another's channel, and nobody publishes a card
/// but their own.
bool MayPublish(const std::string& player, std::string_view channel, const Json& payload) {
    const std::string_view owner = PersonalChannelOwner(channel);
    const std::optional<int> type = PayloadType(payload);
    // In another's channel only the gift type passes: for player p8 on `p7:channel`, type 1 is
    // allowed, while 0, 2 or no type is not. An absent type compares unequal to any number.
    if (!owner.empty() && owner != player) return type == static_cast<int>(GlobalEventType::GiftSent);
    // Reached for shared channels and the player's own. A card must carry the sender's id; other
    // types pass as they are.
    if (type == static_cast<int>(GlobalEventType::UpdatePlayerInfo))
        return IsOwnCard(payload["playerInfo"], player);
    return true;
}

/// A gift names its sender, who has to be the one sending it.
bool MaySaveQueueEntry(const std::string& player, const Json& data) {
    if (!data.IsObject()) return false;
    const Json* gift = data.Find(GiftEntryName);
    // An entry without a gift passes whatever else it holds; a gift that is not an object is
    // refused.
    return !gift || (gift->IsObject() && TextOf(*gift, "fromPlayFabId") == player);
}

bool MaySetProperty(const std::string& player, const std::string& owner, const std::string& key, const Json& data) {
    if (owner != player) return false;
    for (const std::string_view prefix : OwnKeyPrefixes) {
        // For player p7, `loginTime:p7` passes, `loginTime:p8` is refused, and a key with neither
        // prefix, such as `volume`, is not restricted here.
        if (key.starts_with(prefix) && std::string_view(key).substr(prefix.size()) != player) return false;
    }
    // A `playerInfo:` key has its content checked too: the card inside must carry the same
    // player's id.
    return !key.starts_with(OwnKeyPrefixes[0]) || IsOwnCard(data, player);
}

/// A purchase entry names its buyer.
bool MayPutMapEntry(const std::string& player, std::string_view map, const Json& value) {
    return map != PurchaseMapName || (value.IsString() && value.AsString() == player);
}

/// The member of a payload that names its sender, for the kinds whose sender the service vouches for.
std::optional<std::string_view> SenderNameMember(const Json& payload) {
    // The two kinds keep the name under different members, `from` for a gift and `1` for a
    // roulette win. For other types the result is empty and the payload goes out as sent.
    const std::optional<int> type = PayloadType(payload);
    if (type == static_cast<int>(GlobalEventType::GiftSent)) return "from";
    if (type == static_cast<int>(GlobalEventType::RouletteWin)) return "1";
    return std::nullopt;
}

// A `ttlMillis` that is missing or not an integer means the property does not expire.
std::int64_t TtlOf(const Json& request) {
    const Json* ttl = request.Find("ttlMillis");
    return ttl && ttl->IsInteger() ? ttl->AsInteger() : Unlimited;
}

}  // namespace

void GameService::ListenChannel(GameConnection& connection, const Json& request) {
    std::string channel = TextOf(request, "channel");
    const std::string_view owner = PersonalChannelOwner(channel);
    if (!owner.empty() && owner != connection.Player()) {
        Log::Warning("[GameService] {} may not listen on {}", connection.Player(), channel);
    } else if (connection.channels.insert(channel).second) {
        // Reached once per channel and connection, since the insert above reports a duplicate.
        // Both sets have to change together because OnClosed walks `channels` to find its entries
        // in `_listeners`.
        _listeners[channel].insert(&connection);
    }
    // Sent after a refusal as well, so the game gets ChannelConnected although the connection is
    // not among the listeners.
    connection.Send(Answer(Type::ChannelConnected, {{"channel", std::move(channel)}}));
}

void GameService::PublishChannelMessage(GameConnection& connection, const Json& request) {
    std::string channel = TextOf(request, "channel");
    Json payload = request["payload"];
    if (!payload.IsObject()) return;
    // Without a bound, a few large messages would fill every listener's waiting room and drop them all as slow.
    if (const std::size_t bytes = payload.Text().size(); bytes > ServiceStore::MaxEntryBytes) {
        Log::Warning("[GameService] {} published {} bytes on {}; dropped", connection.Player(), bytes, channel);
        return;
    }
    if (!MayPublish(connection.Player(), channel, payload)) {
        Log::Warning("[GameService] {} may not publish that on {}", connection.Player(), channel);
        return;
    }
    const Json& option = request["broadcastOption"];
    const bool toOthers =
        option.IsInteger() && option.AsInteger() == static_cast<int>(MessageBroadcastOption::Others);
    const std::optional<std::string_view> nameMember = SenderNameMember(payload);
    // A payload whose type has no sender member needs nothing from the database and goes to the
    // listeners at once.
    if (!nameMember) return Broadcast(connection, channel, std::move(payload), toOthers);

    // Whatever name the game wrote, the sender's own display name is the one that goes out.
    connection.StoreRequestStarted();
    // Filled by the work on the database's thread and read only after the post back to the
    // executor.
    auto name = std::make_shared<std::string>();
    _databaseThread.Post(
        [&store = _store, player = connection.Player(), name] { *name = Players::DisplayName(store, player); },
        [this, self = connection.shared_from_this(), channel = std::move(channel), payload = std::move(payload),
         member = std::string(*nameMember), toOthers, name](std::exception_ptr failure) mutable {
            if (failure) Log::Catching("GameService", [&] { std::rethrow_exception(failure); });
            const auto executor = self->Executor();
            // Broadcast reads `_listeners`, which belongs to the HTTP server's thread, so the rest
            // is posted to the connection's executor. `self` keeps the connection alive until
            // then, even if it closes meanwhile.
            boost::asio::post(executor, [this, self = std::move(self), channel = std::move(channel),
                                         payload = std::move(payload), member = std::move(member), toOthers,
                                         name = std::move(name), failed = bool(failure)]() mutable {
                // Comes before the early return, so that StoreRequestStarted is matched on the
                // failed path too.
                self->StoreRequestDone();
                if (failed || name->empty()) {
                    Log::Warning("[GameService] {} has no display name to publish under; dropped", self->Player());
                    return;
                }
                payload.Set(member, std::move(*name));
                Broadcast(*self, channel, std::move(payload), toOthers);
            });
        });
}

void GameService::Broadcast(GameConnection& sender, const std::string& channel, Json payload, bool toOthers) {
    const auto listeners = _listeners.find(channel);
    if (listeners == _listeners.end()) return;
    // Built once and shared, so a message to many listeners is not serialized again for each.
    const auto message = std::make_shared<const std::string>(
        Answer(Type::ChannelMessage, {{"channel", channel}, {"payload", std::move(payload)}}));
    // A listener that proves too slow leaves the set while it is being walked.
    const std::vector<GameConnection*> receivers(listeners->second.begin(), listeners->second.end());
    for (GameConnection* listener : receivers) {
        // The sender is left out only when it asked for Others; otherwise it gets its own message
        // too, if it listens on the channel.
        if (listener != &sender || !toOthers) listener->Send(message);
    }
}

void GameService::SetPlayFabId(GameConnection& connection, const Json& request) {
    const std::string announced = TextOf(request, "playFabId");
    if (announced != connection.Player()) {
        Log::Warning("[GameService] A connection of {} announced {}; ignored", connection.Player(), announced);
        return;
    }
    // Counts connections, not announcements: exchange returns the old flag, so repeating the
    // request adds nothing, and OnClosed takes away one at most.
    if (!std::exchange(connection.announced, true)) ++_presence[connection.Player()];
}

void GameService::SaveQueueData(GameConnection& connection, const Json& request) {
    const std::string& player = connection.Player();
    const Json& data = request["data"];
    const std::string refusal = Answer(Type::SaveQueueDataResponse, {{"success", false}});
    if (!MaySaveQueueEntry(player, data)) {
        Log::Warning("[GameService] {} may not save that entry", player);
        return OnStore(
            connection, [refusal](Store&) { return refusal; }, refusal);
    }
    // The queue may be another player's, so one player can leave an entry for another; the
    // signed-in player is recorded as its sender. The lambda holds copies, `data` included,
    // because `request` may be gone when the work runs.
    OnStore(
        connection,
        [player, queue = TextOf(request, "queueName"), key = TextOf(request, "key"), data](Store& store) {
            const bool saved = ServiceStore::SaveQueueEntry(store, player, queue, key, data);
            return Answer(Type::SaveQueueDataResponse, {{"success", saved}});
        },
        refusal);
}

void GameService::GetQueueData(GameConnection& connection, const Json& request) {
    std::string queue = TextOf(request, "queueName");
    std::string key = TextOf(request, "key");
    // A refused or failed read gives the same answer as a queue with nothing under the key.
    const std::string refusal = Answer(Type::GetQueueDataResponse, {{"key", key}, {"data", Json::Array{}}});
    if (queue != connection.Player()) {
        Log::Warning("[GameService] {} may not read the queue {}", connection.Player(), queue);
        return OnStore(
            connection, [refusal](Store&) { return refusal; }, refusal);
    }
    // The connection's read marks go with the work: ReadQueue notes how far it got, and
    // DeleteQueueData later hands the same marks to ClearQueue. They are dereferenced only inside
    // the work, on the database's thread.
    OnStore(
        connection,
        [marks = connection.readMarks, queue = std::move(queue), key = std::move(key)](Store& store) {
            Json::Array entries = ServiceStore::ReadQueue(store, queue, key, *marks);
            return Answer(Type::GetQueueDataResponse, {{"key", key}, {"data", std::move(entries)}});
        },
        refusal);
}

// Has no answer at all: a refusal ends here, and the work returns an empty text, which OnStore
// does not send. Entries that arrived after the connection's last read stay, because ClearQueue
// stops at its mark.
void GameService::DeleteQueueData(GameConnection& connection, const Json& request) {
    std::string queue = TextOf(request, "queueName");
    if (queue != connection.Player()) {
        Log::Warning("[GameService] {} may not clear the queue {}", connection.Player(), queue);
        return;
    }
    OnStore(connection,
            [marks = connection.readMarks, queue = std::move(queue), key = TextOf(request, "key")](Store& store) {
                ServiceStore::ClearQueue(store, queue, key, *marks);
                return std::string();
            },
            {});
}

void GameService::SetProperty(GameConnection& connection, const Json& request) {
    const std::string refusal = AnswerTypeLast(Type::SetPropertyResponse, {{"success", false}});
    std::string owner = TextOf(request, "executorName");
    std::string key = TextOf(request, "key");
    const Json& data = request["data"];
    if (!MaySetProperty(connection.Player(), owner, key, data)) {
        Log::Warning("[GameService] {} may not set {} of {}", connection.Player(), key, owner);
        return OnStore(
            connection, [refusal](Store&) { return refusal; }, refusal);
    }
    OnStore(
        connection,
        [owner = std::move(owner), key = std::move(key), ttl = TtlOf(request), data](Store& store) {
            // False when the data is over the size limit, which the game sees just as it sees a
            // refusal.
            const bool stored = ServiceStore::SetProperty(store, owner, key, ttl, data);
            return AnswerTypeLast(Type::SetPropertyResponse, {{"success", stored}});
        },
        refusal);
}

// The owner comes from the request and need not be the connection's player. A property that is
// missing or expired gives the same default data as a failed read.
void GameService::GetProperty(GameConnection& connection, const Json& request) {
    std::string key = TextOf(request, "key");
    std::string refusal = AnswerTypeLast(Type::GetPropertyResponse, {{"key", key}, {"data", Json()}});
    OnStore(
        connection,
        [owner = TextOf(request, "executorName"), key = std::move(key)](Store& store) {
            Json data = ServiceStore::GetProperty(store, owner, key);
            return AnswerTypeLast(Type::GetPropertyResponse, {{"key", key}, {"data", std::move(data)}});
        },
        std::move(refusal));
}

void GameService::Online(GameConnection& connection, const Json& request) {
    // Answered from memory on the spot, without passing through the database's thread. An entry
    // exists only while its count is above zero, so finding one is enough.
    const bool online = _presence.contains(TextOf(request, "playFabId"));
    connection.Send(AnswerTypeLast(Type::OnlineResponse, {{"online", online}}));
}

void GameService::MapPut(GameConnection& connection, const Json& request) {
    const std::string& player = connection.Player();
    std::string map = TextOf(request, "mapName");
    std::string key = TextOf(request, "key");
    const Json& value = request["value"];
    // One answer serves success, refusal and failure: it repeats the map and key, so the game is
    // not told whether the value was stored.
    std::string answer = Answer(Type::MapPutResponse, {{"mapName", map}, {"key", key}});
    if (!MayPutMapEntry(player, map, value)) {
        Log::Warning("[GameService] {} may not put that into {}", player, map);
        return OnStore(
            connection, [answer](Store&) { return answer; }, answer);
    }
    OnStore(
        connection,
        [player, map = std::move(map), key = std::move(key), value, answer](Store& store) {
            if (!ServiceStore::PutMapEntry(store, player, map, key, value))
                Log::Warning("[GameService] {} may not overwrite {} of {}", player, key, map);
            return answer;
        },
        answer);
}

void GameService::MapDelete(GameConnection& connection, const Json& request) {
    std::string map = TextOf(request, "mapName");
    std::string key = TextOf(request, "key");
    std::string answer = Answer(Type::MapDeleteResponse, {{"mapName", map}, {"key", key}});
    // Whether the player may delete is left to the writer condition in DeleteMapEntry; the answer
    // is the same when no entry matched.
    OnStore(
        connection,
        [player = connection.Player(), map = std::move(map), key = std::move(key), answer](Store& store) {
            ServiceStore::DeleteMapEntry(store, player, map, key);
            return answer;
        },
        answer);
}

void GameService::MapReadAll(GameConnection& connection, const Json& request) {
    std::string map = TextOf(request, "mapName");
    // If the read fails, the game gets an empty map rather than no answer.
    std::string refusal = Answer(Type::MapReadAllResponse, {{"mapName", map}, {"allMap", Json::Object{}}});
    OnStore(
        connection,
        [map = std::move(map)](Store& store) {
            Json::Object entries = ServiceStore::ReadMap(store, map);
            return Answer(Type::MapReadAllResponse, {{"mapName", map}, {"allMap", std::move(entries)}});
        },
        std::move(refusal));
}

}  // namespace quellmor

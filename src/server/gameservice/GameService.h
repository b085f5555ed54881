#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/json/Json.h"
#include "platform/net/ServiceCredentials.h"
#include "server/accounts/Store.h"
#include "server/http/HttpServer.h"
#include "server/storage/DatabaseThread.h"

namespace quellmor {

class GameConnection;

/// The game service: channels, queues, properties, maps and presence over WebSocket at /socket/api, and the
/// REST calls that store events and feedback. Channels and presence live in memory, on the HTTP server's
/// thread; the rest is in the database.
class GameService {
public:
    static constexpr std::string_view SocketPath = "/socket/api";

    GameService(DatabaseThread& databaseThread, Store& store, ServiceCredentials credentials);

    /// On the HTTP server's thread. The request has to carry a session ticket in X-Authorization.
    void Accept(std::unique_ptr<HttpUpgrade> upgrade);
    /// Whether the request is one of the REST calls; it is then answered.
    bool ServeRest(const WebRequest& request, Respond& respond);

    // For the connections, on the HTTP server's thread.
    void OnMessage(GameConnection& connection, std::string_view text);
    void OnOpened(GameConnection& connection);
    void OnClosed(GameConnection& connection);

private:
    using Handler = void (GameService::*)(GameConnection&, const Json&);
    /// Gives the answer as text, or empty for none.
    using StoreWork = std::function<std::string(Store&)>;

    void ListenChannel(GameConnection& connection, const Json& request);
    void PublishChannelMessage(GameConnection& connection, const Json& request);
    void Broadcast(GameConnection& sender, const std::string& channel, Json payload, bool toOthers);
    void SetPlayFabId(GameConnection& connection, const Json& request);
    void SaveQueueData(GameConnection& connection, const Json& request);
    void GetQueueData(GameConnection& connection, const Json& request);
    void DeleteQueueData(GameConnection& connection, const Json& request);
    void SetProperty(GameConnection& connection, const Json& request);
    void GetProperty(GameConnection& connection, const Json& request);
    void Online(GameConnection& connection, const Json& request);
    void MapPut(GameConnection& connection, const Json& request);
    void MapDelete(GameConnection& connection, const Json& request);
    void MapReadAll(GameConnection& connection, const Json& request);

    /// Answers of the stored kinds all pass through the database's thread, refusals too, so that each
    /// connection gets them in the order of its requests. `refusal` is the answer when the work fails.
    void OnStore(GameConnection& connection, StoreWork work, std::string refusal);
    /// On the database's thread: a player who is no longer signed in keeps no open connection.
    void CloseConnectionsOf(const std::string& player);

    DatabaseThread& _databaseThread;
    Store& _store;
    const std::string _authorization;
    const std::unordered_map<std::string_view, Handler> _handlers;
    std::unordered_map<std::string, std::unordered_set<GameConnection*>> _listeners;
    std::unordered_map<std::string, int> _presence;
    /// Each player's open connections, for the database's thread to reach.
    std::mutex _openLock;
    std::unordered_multimap<std::string, std::weak_ptr<GameConnection>> _open;
};

}  // namespace quellmor

/*
 * Turns typed requests into JSON text for one socket and leads what comes back to the listeners. A
 * request that expects an answer goes through Await, which queues its listener by response type;
 * OnSocketMessage reads the type of an incoming message, and Answer hands it to the front of that
 * queue. Channel messages go by channel name to the live listeners instead, and a join
 * confirmation goes to all waiting join callbacks. The queues must match the requests of the
 * current connection in order and number, so Announce first drops the lost listeners.
 */
#include "online/gameservice/GameServiceApi.h"

#include "core/config/GameConfiguration.h"
#include "core/events/GameEventsHandler.h"
#include "platform/accounts/PlayFab.h"
#include "platform/engine/Object.h"
#include "platform/json/Records.h"

namespace quellmor {

void GameServiceApi::OnCreate() {
    _wsClientComponent = Owner().Require<WsClientComponent>();
    // Subscribed before Connect can run, so that the first connection is announced too.
    _wsClientComponent->onMessage.Add(*this, &GameServiceApi::OnSocketMessage);
    _wsClientComponent->onConnected.Add(*this, &GameServiceApi::OnConnected);
    _wsClientComponent->onReconnected.Add(*this, &GameServiceApi::OnReconnected);
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &GameServiceApi::Connect);
}

void GameServiceApi::Connect() {
    WsClientComponent& component = *_wsClientComponent;
    component.wsEndpoint = _settings.EndpointFor(_configuration.wsEndpoint, _serverUrl);
    component.reconnectDelayInterval = _settings.reconnectDelayInterval;
    component.readMessageInterval = _settings.readMessageInterval;
    // Asks for the ticket at each call instead of fixing today's value. PlayFab is captured by
    // reference and must outlive the component.
    component.authorization = [&playFab = _playFab] { return playFab.SessionTicket(); };
    try {
        component.Connect();
    } catch (const std::invalid_argument& error) {
        // Requests stay held, and nobody waits for their answers in a way that a player would see.
        Log::Warning("[GameServiceApi] {}", error.what());
    }
}

template <class Request>
void GameServiceApi::Send(const Request& request, std::shared_ptr<bool> sent) {
    std::function<void()> onSent;
    if (sent) onSent = [sent = std::move(sent)] { *sent = true; };
    _wsClientComponent->SendRequest(ToJsonText(request), std::move(onSent));
}

template <class Request, class Response>
void GameServiceApi::Await(Listeners<Response>& listeners, const Request& request, const Tracked& owner,
                           Listener<Response> listener) {
    // Queued before the request is sent, so that the answer finds its listener and
    // listeners.back() is still this one.
    listeners.push_back({owner.Life(), std::move(listener)});
    Send(request, listeners.back().sent);
}

void GameServiceApi::AddListener(const std::string& channel, ChannelEntry entry, const Tracked& owner,
                                 Listener<ListenChannelResponse> onJoined) {
    std::vector<ChannelEntry>& listeners = _channelListeners[channel];
    // Identities hold object addresses, and a new object may take the address of one that is gone.
    // Were the dead entries kept, its listener would count as known and not be added.
    std::erase_if(listeners, [](const ChannelEntry& old) { return !old.owner.Alive(); });
    // An empty identity matches nothing, so such a listener is added at every call.
    const bool known = !entry.identity.empty() && std::ranges::any_of(listeners, [&](const ChannelEntry& old) {
        return old.identity == entry.identity;
    });
    if (!known) listeners.push_back(std::move(entry));
    std::shared_ptr<bool> sent;
    if (onJoined) {
        _listenChannelCallbacks.push_back({owner.Life(), std::move(onJoined)});
        sent = _listenChannelCallbacks.back().sent;
    }
    Send(ListenChannelRequest{.channel = channel}, std::move(sent));
}

void GameServiceApi::AddChannelListener(const std::string& channel, ChannelListener listener) {
    // Owned by the service itself, the listener lives as long as the service. With no identity,
    // the same function added twice is called twice.
    AddListener(channel, {Life(), {}, std::move(listener)}, *this, {});
}

void GameServiceApi::Publish(const std::string& channel, Json payload) {
    PublishChannelMessage({.channel = channel, .payload = std::move(payload)});
}

void GameServiceApi::PublishChannelMessage(PublishChannelMessageRequest request) {
    Send(request);
}

void GameServiceApi::SaveQueueData(SaveQueueDataRequest request, const Tracked& owner,
                                   Listener<SaveQueueDataResponse> listener) {
    Await(_saveKeyDataResponseListeners, request, owner, std::move(listener));
}

void GameServiceApi::GetQueueData(GetQueueDataRequest request, const Tracked& owner,
                                  Listener<GetQueueDataResponse> listener) {
    Await(_getKeyDataResponseListeners, request, owner, std::move(listener));
}

void GameServiceApi::DeleteQueueData(DeleteQueueDataRequest request) {
    Send(request);
}

void GameServiceApi::SetProperty(SetPropertyRequest request, const Tracked& owner,
                                 Listener<SetPropertyResponse> listener) {
    Await(_setPropertyResponseListeners, request, owner, std::move(listener));
}

void GameServiceApi::GetProperty(GetPropertyRequest request, const Tracked& owner,
                                 Listener<GetPropertyResponse> listener) {
    Await(_getPropertyResponseListeners, request, owner, std::move(listener));
}

void GameServiceApi::IsOnline(OnlineRequest request, const Tracked& owner, Listener<OnlineResponse> listener) {
    Await(_onlineResponseListeners, request, owner, std::move(listener));
}

void GameServiceApi::MapPut(MapPutRequest request, const Tracked& owner, Listener<MapPutResponse> listener) {
    Await(_mapPutResponseListeners, request, owner, std::move(listener));
}

void GameServiceApi::MapDelete(MapDeleteRequest request, const Tracked& owner,
                               Listener<MapDeleteResponse> listener) {
    Await(_mapDeleteResponseListeners, request, owner, std::move(listener));
}

void GameServiceApi::OnConnected() {
    Announce();
}

void GameServiceApi::OnReconnected() {
    Log::Info("[GameServiceApi] OnReconnected");
    Announce();
    // One join per channel, however many listeners it has, and after the announcement, so that the
    // service knows the player first.
    for (const auto& [channel, listeners] : _channelListeners) Send(ListenChannelRequest{.channel = channel});
}

void GameServiceApi::Announce() {
    // Must come before the held requests go out: until then a true flag can only stem from an
    // earlier connection. Later their flags would be true as well, and their listeners would be
    // dropped.
    DropLostListeners();
    Send(SetPlayFabIdRequest{.playFabId = _playFab.PlayFabId()});
}

void GameServiceApi::DropLostListeners() {
    // What was held goes out on this connection, right after its announcement, and is marked as it goes.
    const auto drop = [](auto& listeners) {
        // Of two waiting listeners, the first sent and the second held, only the second stays, so
        // the first answer on the new connection goes to it.
        std::erase_if(listeners, [](const auto& waiting) { return *waiting.sent; });
    };
    drop(_listenChannelCallbacks);
    drop(_saveKeyDataResponseListeners);
    drop(_getKeyDataResponseListeners);
    drop(_setPropertyResponseListeners);
    drop(_getPropertyResponseListeners);
    drop(_onlineResponseListeners);
    drop(_mapPutResponseListeners);
    drop(_mapDeleteResponseListeners);
}

void GameServiceApi::OnSocketMessage(const std::string& text) {
    Json message;
    try {
        message = Json::Parse(text);
    } catch (const JsonError&) {
        return Log::Warning("[GameServiceApi] A message that is not JSON was dropped");
    }
    const Json* type = message.Find("type");
    // A missing type, or one that is not an integer, such as a quoted number, ends here without a
    // log entry.
    if (!type || !type->IsInteger()) return;

    switch (static_cast<WebSocketMessageType>(type->AsInteger())) {
        case WebSocketMessageType::ChannelMessage: return DispatchChannelMessage(message);
        case WebSocketMessageType::ChannelConnected: return DispatchJoined(message);
        case WebSocketMessageType::SaveQueueDataResponse: return Answer(_saveKeyDataResponseListeners, message);
        case WebSocketMessageType::GetQueueDataResponse: return Answer(_getKeyDataResponseListeners, message);
        case WebSocketMessageType::SetPropertyResponse: return Answer(_setPropertyResponseListeners, message);
        case WebSocketMessageType::GetPropertyResponse: return Answer(_getPropertyResponseListeners, message);
        case WebSocketMessageType::OnlineResponse: return Answer(_onlineResponseListeners, message);
        case WebSocketMessageType::MapDeleteResponse: return Answer(_mapDeleteResponseListeners, message);
        case WebSocketMessageType::MapPutResponse: return Answer(_mapPutResponseListeners, message);
        default: return;
    }
}

template <class Response>
void GameServiceApi::Answer(Listeners<Response>& listeners, const Json& message) {
    if (listeners.empty()) return;
    // Taken out before any return or call below, so each answer uses up one listener. If A and B
    // wait and A's owner is gone, the first answer is dropped and the second still reaches B. The
    // listener may also send a new request of the same kind from within its call.
    const Waiting<Response> waiting = std::move(listeners.front());
    listeners.pop_front();
    if (!waiting.call || !waiting.owner.Alive()) return;
    Response response;
    try {
        response = FromJson<Response>(message);
    } catch (const JsonError& error) {
        // It still answers its request, so the next answer of its kind goes to the next listener.
        return Log::Warning("[GameServiceApi] A malformed answer was dropped: {}", error.what());
    }
    waiting.call(response);
}

void GameServiceApi::DispatchChannelMessage(const Json& message) {
    const Json* channel = message.Find("channel");
    if (!channel || !channel->IsString()) return;
    const auto found = _channelListeners.find(channel->AsString());
    if (found == _channelListeners.end()) return;

    const ChannelMessage received{channel->AsString(), message["payload"]};
    // A listener may join or leave channels while it hears this.
    const std::vector<ChannelEntry> listeners = found->second;
    for (const ChannelEntry& listener : listeners) {
        // Checked right before each call, as an earlier listener may have ended the life of a
        // later one's owner.
        if (listener.owner.Alive()) Log::Catching("GameServiceApi", [&] { listener.call(received); });
    }
}

void GameServiceApi::DispatchJoined(const Json& message) {
    if (_listenChannelCallbacks.empty()) return;
    ListenChannelResponse response;
    try {
        response = FromJson<ListenChannelResponse>(message);
    } catch (const JsonError&) {
        // An unreadable confirmation still counts as one: the callbacks run, with an empty channel
        // name.
        response.channel.clear();
    }
    // The list is emptied before the first call, so a callback that joins again waits for the next
    // confirmation. With three waiting, the first confirmation calls all three, and the next two
    // find none.
    for (const Waiting<ListenChannelResponse>& waiting : std::exchange(_listenChannelCallbacks, {})) {
        if (waiting.owner.Alive()) waiting.call(response);
    }
}

// PlayFab, the configuration and the settings are kept by reference and must outlive the service;
// the server URL is copied.
GameServiceApi& AddGameService(Object& parent, PlayFab& playFab, const GameConfiguration& configuration,
                               const GameServiceApiSettings& settings, const std::string& serverUrl) {
    Object& service = parent.AddChild("GameServiceApi");
    // Comes first because the service's OnCreate requires this component on the same object.
    service.Add<WsClientComponent>();
    return service.Add<GameServiceApi>(playFab, configuration, settings, serverUrl);
}

}  // namespace quellmor

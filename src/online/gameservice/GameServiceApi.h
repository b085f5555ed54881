#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Singleton.h"
#include "online/feed/PersonalChannel.h"
#include "online/gameservice/GameServiceApiSettings.h"
#include "online/gameservice/GameServiceMessages.h"
#include "online/gameservice/WsClientComponent.h"

namespace quellmor {

class PlayFab;
struct GameConfiguration;

/// The game service as the game sees it: channels, queues, properties, maps and presence over one socket. It
/// connects at game load as the signed-in player, tells the service who that is whenever a connection opens, and
/// joins its channels again after a drop. Answers carry no request's name: the n-th answer of a kind goes to the
/// n-th listener waiting for that kind. A listener is never called once its owner is gone.
class GameServiceApi final : public Singleton<GameServiceApi>, public PersonalChannel {
public:
    template <class Response>
    using Listener = std::function<void(const Response&)>;
    using ChannelListener = std::function<void(const ChannelMessage&)>;

    /// The server is the one that the game talks to, whose game service is used unless the settings say otherwise.
    GameServiceApi(PlayFab& playFab, const GameConfiguration& configuration, const GameServiceApiSettings& settings,
                   std::string serverUrl)
        : _playFab(playFab), _configuration(configuration), _settings(settings), _serverUrl(std::move(serverUrl)) {}

    /// Joins the channel for the owner's method; the same method of the same owner counts once per channel. Every
    /// call asks the service again. The join callback hears the service's next confirmation, of whatever channel.
    template <std::derived_from<Tracked> Owner, class Declarer>
    requires std::derived_from<Owner, Declarer>
    void AddChannelListener(const std::string& channel, Owner& owner,
                            void (Declarer::*listener)(const ChannelMessage&),
                            Listener<ListenChannelResponse> onJoined = {}) {
        Declarer* const target = &owner;
        std::string identity(reinterpret_cast<const char*>(&listener), sizeof(listener));
        identity.append(reinterpret_cast<const char*>(&target), sizeof(target));
        AddListener(channel, {owner.Life(), std::move(identity), std::bind_front(listener, target)}, owner,
                    std::move(onJoined));
    }
    void PublishChannelMessage(PublishChannelMessageRequest request);
    void SaveQueueData(SaveQueueDataRequest request, const Tracked& owner,
                       Listener<SaveQueueDataResponse> listener);
    void GetQueueData(GetQueueDataRequest request, const Tracked& owner, Listener<GetQueueDataResponse> listener);
    void DeleteQueueData(DeleteQueueDataRequest request);
    void SetProperty(SetPropertyRequest request, const Tracked& owner, Listener<SetPropertyResponse> listener);
    void GetProperty(GetPropertyRequest request, const Tracked& owner, Listener<GetPropertyResponse> listener);
    void IsOnline(OnlineRequest request, const Tracked& owner, Listener<OnlineResponse> listener);
    void MapPut(MapPutRequest request, const Tracked& owner, Listener<MapPutResponse> listener);
    void MapDelete(MapDeleteRequest request, const Tracked& owner, Listener<MapDeleteResponse> listener);

    void AddChannelListener(const std::string& channel, ChannelListener listener) override;
    void Publish(const std::string& channel, Json payload) override;

    void OnSocketMessage(const std::string& text);
    void OnConnected();
    void OnReconnected();

    void OnCreate() override;

private:
    template <class Response>
    struct Waiting {
        Lifetime owner;
        Listener<Response> call;
        /// Handed to an open connection, rather than held until one opens. Shared with the held request.
        std::shared_ptr<bool> sent = std::make_shared<bool>(false);
    };
    template <class Response>
    using Listeners = std::deque<Waiting<Response>>;
    struct ChannelEntry {
        Lifetime owner;
        /// Empty for a listener that has nothing to be told apart by.
        std::string identity;
        ChannelListener call;
    };

    void Connect();
    void AddListener(const std::string& channel, ChannelEntry entry, const Tracked& owner,
                     Listener<ListenChannelResponse> onJoined);
    /// `sent` is set once the request has been handed to an open connection.
    template <class Request>
    void Send(const Request& request, std::shared_ptr<bool> sent = {});
    template <class Request, class Response>
    void Await(Listeners<Response>& listeners, const Request& request, const Tracked& owner,
               Listener<Response> listener);
    template <class Response>
    void Answer(Listeners<Response>& listeners, const Json& message);
    void DispatchChannelMessage(const Json& message);
    void DispatchJoined(const Json& message);
    /// Their requests went out on a connection that has closed, so their answers will never come.
    void DropLostListeners();
    void Announce();

    PlayFab& _playFab;
    const GameConfiguration& _configuration;
    const GameServiceApiSettings& _settings;
    const std::string _serverUrl;
    Handle<WsClientComponent> _wsClientComponent;

    std::map<std::string, std::vector<ChannelEntry>> _channelListeners;
    Listeners<ListenChannelResponse> _listenChannelCallbacks;
    Listeners<SaveQueueDataResponse> _saveKeyDataResponseListeners;
    Listeners<GetQueueDataResponse> _getKeyDataResponseListeners;
    Listeners<SetPropertyResponse> _setPropertyResponseListeners;
    Listeners<GetPropertyResponse> _getPropertyResponseListeners;
    Listeners<OnlineResponse> _onlineResponseListeners;
    Listeners<MapPutResponse> _mapPutResponseListeners;
    Listeners<MapDeleteResponse> _mapDeleteResponseListeners;
};

/// Adds the game service's client, which connects once the game is loaded.
GameServiceApi& AddGameService(Object& parent, PlayFab& playFab, const GameConfiguration& configuration,
                               const GameServiceApiSettings& settings, const std::string& serverUrl);

}  // namespace quellmor

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "platform/accounts/LoginRecords.h"
#include "platform/accounts/PlayFabError.h"
#include "platform/accounts/PlayerRecords.h"
#include "platform/accounts/TrustedRecords.h"
#include "platform/base/Event.h"

namespace quellmor {

/// A request with the two callbacks of which exactly one answers it.
template <class Request>
struct PlayFabCall {
    Request request;
    std::function<void(const typename Request::Result&)> onResult;
    std::function<void(const PlayFabError&)> onError;
};

template <class... Requests>
using PlayFabCallOf = std::variant<PlayFabCall<Requests>...>;

/// Every operation that the game may ask for.
using AnyPlayFabCall =
    PlayFabCallOf<LoginWithCustomIdRequest, LoginWithEmailAddressRequest, LoginWithGoogleAccountRequest,
                  RegisterPlayFabUserRequest, AddOrUpdateContactEmailRequest, SendAccountRecoveryEmailRequest,
                  AddUsernamePasswordRequest, LinkGoogleAccountRequest, UpdateUserTitleDisplayNameRequest,
                  GetTitleDataRequest, GetTitleNewsRequest, GetUserDataRequest, UpdateUserDataRequest,
                  GetUserInventoryRequest, GetPlayerStatisticsRequest, GetLeaderboardRequest,
                  GetLeaderboardAroundPlayerRequest, GetFriendsListRequest, AddFriendRequest, RemoveFriendRequest,
                  WritePlayerEventRequest, UpdatePlayerStatisticsRequest, DeletePlayerRequest,
                  RevokeInventoryItemsRequest>;

/// The account service as the game sees it. Calls reach the service in the order they were made, and are
/// answered on the main thread, never from inside Call. A caller that may be gone by then uses TiedTo:
///
///     playFab.Call(GetUserDataRequest{.Keys = {"GameState"}},
///                  TiedTo(*this, [this](const GetUserDataRequest::Result& result) { ... }),
///                  TiedTo(*this, [this](const PlayFabError& error) { ... }));
class PlayFab {
public:
    virtual ~PlayFab() = default;

    template <class Request>
    void Call(Request request, std::function<void(const typename Request::Result&)> onResult,
              std::function<void(const PlayFabError&)> onError) {
        Send(PlayFabCall<Request>{std::move(request), std::move(onResult), std::move(onError)});
    }

    /// The signed-in player's id, set before a login's result callback runs; empty when nobody is signed in.
    virtual std::string PlayFabId() const = 0;
    /// What proves the signed-in player to the game's other services; empty when nobody is signed in.
    virtual std::string SessionTicket() const { return {}; }
    /// Signs out. Calls that were made before are still sent as that player.
    virtual void ForgetAllCredentials() = 0;

    /// Raised just before the error callback of a call that failed through no fault of its own: the service did
    /// not answer, is out of order, or has ended the session for good.
    Event<> onUnreachable;

protected:
    virtual void Send(AnyPlayFabCall call) = 0;
};

}  // namespace quellmor

#pragma once

#include <map>
#include <memory>
#include <string>

#include <boost/asio/steady_timer.hpp>

#include "platform/json/Json.h"
#include "platform/rooms/RoomValue.h"

namespace quellmor {

class RoomConnection;

/// One player's place in a room, kept while they are away until the room's time to live runs out.
struct HostedSeat {
    int actor = 0;
    /// The account's id, which is also its "playFabId".
    std::string account;
    std::string nickname;
    RoomTable properties;
    /// None while the seat is inactive.
    RoomConnection* connection = nullptr;
    std::unique_ptr<boost::asio::steady_timer> expiry;
};

/// A networked object as the room keeps it for those who join later.
struct HostedObject {
    int view = 0;
    std::string prefab;
    bool scene = false;
    int owner = 0;
    Json position;
};

/// A room of the service, on the HTTP server's thread.
struct HostedRoom {
    /// A room error code of the service: a full room, a closed one, an account already seated, bad options.
    static constexpr int Full = 32765;
    static constexpr int Closed = 32764;
    static constexpr int AlreadySeated = 32750;
    static constexpr int BadOptions = 32766;

    HostedRoom(std::string name, int maxPlayers, int playerTtl, boost::asio::any_io_executor executor)
        : name(std::move(name)), maxPlayers(maxPlayers), playerTtl(playerTtl), executor(std::move(executor)) {}

    HostedSeat* Find(int actor);
    HostedSeat* FindAccount(const std::string& account);
    /// The active seat with the lowest actor number, or none.
    HostedSeat* FirstActive();

    /// To every active seat but `except`'s.
    void SendToOthers(int except, const Json& message);
    void SendToAll(const Json& message) { SendToOthers(0, message); }

    Json PlayerJson(const HostedSeat& seat) const;
    static Json ObjectJson(const HostedObject& object);

    const std::string name;
    const int maxPlayers;
    const int playerTtl;
    const boost::asio::any_io_executor executor;
    bool open = true;
    int master = 0;
    int nextActor = 1;
    std::map<int, HostedSeat> seats;
    std::map<int, HostedObject> objects;
};

}  // namespace quellmor

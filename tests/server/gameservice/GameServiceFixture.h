/*
 * Signs players in, opens their game sockets and builds the requests that the game-service tests
 * send. A Player pairs the id that names someone in requests with the ticket that opens a
 * connection, so SignIn has to come before Connect. The builders only make Json; nothing goes out
 * until a test hands it to a GameSocket.
 */
#pragma once

#include <memory>

#include "server/ServerFixture.h"
#include "server/gameservice/GameSocket.h"

namespace quellmor {

struct GameServiceFixture : ServerFixture {
    struct Player {
        std::string id;
        std::string ticket;
    };

    /// With that display name, or none when it is empty.
    Player SignIn(const std::string& device, const std::string& name = {}) {
        TestPlayer& player = NewDevice();
        const LoginResult login = player.SignInAsGuest(device);
        // The name is set by a second call after the login, so an empty name leaves a player who
        // has none.
        if (!name.empty()) player.Do(UpdateUserTitleDisplayNameRequest{.DisplayName = name});
        return {login.PlayFabId, login.SessionTicket};
    }

    /// Open, and announced as that player.
    std::unique_ptr<GameSocket> Connect(const Player& player) {
        auto socket = std::make_unique<GameSocket>(options.port, player.ticket);
        // The announcement gets no answer, so none is read here and the first Next belongs to the
        // test's own request.
        socket->Send(GameRequest("SetPlayFabIdRequest", {{"playFabId", player.id}}));
        return socket;
    }
};

inline Json SetPropertyRequest(const std::string& owner, const std::string& key, std::int64_t ttl, Json data) {
    // The ttl is in milliseconds: 60'000 is one minute, and -1 is for a property that stays.
    return GameRequest("SetPropertyRequest",
                       {{"executorName", owner}, {"key", key}, {"ttlMillis", ttl}, {"data", std::move(data)}});
}

inline Json GetPropertyRequest(const std::string& owner, const std::string& key) {
    return GameRequest("GetPropertyRequest", {{"executorName", owner}, {"key", key}});
}

inline Json OnlineRequest(const std::string& player) {
    return GameRequest("OnlineRequest", {{"playFabId", player}});
}

inline Json GiftEntry(const std::string& from, std::int64_t time) {
    return Json::Object{{"FriendGiftEvent", Json::Object{{"fromPlayFabId", from},
                                                         {"reward", Json::Object{{"id", "Gem"}, {"count", 5}}},
                                                         {"time", time}}}};
}

inline Json SaveGiftRequest(const std::string& to, Json entry) {
    return GameRequest("SaveQueueDataRequest",
                       {{"queueName", to}, {"key", "friendGifts:" + to}, {"data", std::move(entry)}});
}

inline Json QueueRequest(std::string_view record, const std::string& queue) {
    return GameRequest(record, {{"queueName", queue}, {"key", "friendGifts:" + queue}});
}

// With option 1 the sender does not hear its own message; with 0 it does, if it listens.
inline Json PublishRequest(const std::string& channel, Json payload, int option = 0) {
    return GameRequest("PublishChannelMessageRequest",
                       {{"channel", channel}, {"payload", std::move(payload)}, {"broadcastOption", option}});
}

}  // namespace quellmor

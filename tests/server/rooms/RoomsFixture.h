/*
 * Runs room clients against the in-process server and records what each one is told, so that a
 * test can act first and compare the records afterwards. The steps build on each other: an account
 * signs in, `Start` opens the connection, `Connected` waits for its outcome, `Join` enters a room,
 * and `InRoom` chains them all. The players share one deque, and `Until` pumps every one of them
 * on the test's own thread. A test therefore goes through `Until` or `Barrier` before it reads a
 * record.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/rooms/RoomClient.h"
#include "server/ServerFixture.h"

namespace quellmor {

/// A real client of the room service, with what it has been told.
struct RoomPlayerClient : Tracked {
    // One log for events, calls and streams, so their order relative to each other is kept. For an
    // event `view` holds the event code, and `name` is filled for calls only.
    struct Received {
        std::string kind;
        int view = 0;
        std::string name;
        RoomValue data;
        int from = 0;
    };

    // The listeners capture `this`, so a player must stay at the address where it was built. They
    // are added here, before `Start` calls Connect, so that no early answer is missed.
    explicit RoomPlayerClient(const Clock& clock) : client(clock) {
        client.onConnected.Add(*this, [this] { ++connected; });
        client.onDisconnected.Add(*this, [this](DisconnectCause cause) {
            causes.push_back(cause);
            order.push_back("disconnected");
        });
        client.onJoinedRoom.Add(*this, [this](bool isNew) { created.push_back(isNew); });
        client.onJoinRoomFailed.Add(*this,
                                    [this](std::int16_t code, const std::string&) { failures.push_back(code); });
        client.onCreateRoomFailed.Add(*this,
                                      [this](std::int16_t code, const std::string&) { failures.push_back(code); });
        client.onLeftRoom.Add(*this, [this] { order.push_back("left"); });
        client.onPlayerEnteredRoom.Add(*this, [this](const RoomPlayer& player) { entered.push_back(player); });
        client.onPlayerLeftRoom.Add(*this, [this](const RoomPlayer& player) { gone.push_back(player.actor); });
        client.onMasterClientSwitched.Add(*this, [this](int actor) { masters.push_back(actor); });
        client.onPlayerPropertiesUpdate.Add(*this, [this](int actor) { updates.push_back(actor); });
        client.onEvent.Add(*this, [this](std::uint8_t code, const RoomValue& data, int from) {
            received.push_back({"event", code, {}, data, from});
        });
        client.onRpc.Add(*this, [this](int view, const std::string& name, const RoomValue::Array& args, int from) {
            received.push_back({"rpc", view, name, args, from});
        });
        client.onStream.Add(*this, [this](int view, const RoomValue& data, int from) {
            received.push_back({"stream", view, {}, data, from});
        });
        client.onSpawn.Add(*this, [this](const RoomObject& object) { spawned.push_back(object); });
    }

    // Neither result is checked before it is dereferenced: the client must be in a room and the
    // actor must still have a seat there.
    const RoomPlayer& Player(int actor) const { return *client.CurrentRoom()->Find(actor); }
    int Actor() const { return client.LocalActor(); }

    RoomClient client;
    std::string account;
    int connected = 0;
    std::vector<DisconnectCause> causes;
    /// Leaving and disconnection, in the order raised.
    std::vector<std::string> order;
    std::vector<bool> created;
    // Codes of refused joins and creations alike. Entries stay, so `Join` stops waiting at once
    // for a player who was refused before.
    std::vector<int> failures;
    std::vector<RoomPlayer> entered;
    std::vector<int> gone;
    std::vector<int> masters;
    std::vector<int> updates;
    std::vector<Received> received;
    std::vector<RoomObject> spawned;
};

/// The server in-process, and players who each sign in with an account of their own.
struct RoomsFixture : ServerFixture {
    struct Account {
        std::string id;
        std::string ticket;
    };

    Account SignIn(const std::string& device) {
        const LoginResult login = NewDevice().SignInAsGuest(device);
        return {login.PlayFabId, login.SessionTicket};
    }

    RoomClientOptions Options(const Account& account, int addedDelay = 0) const {
        return {.endpoint = "ws" + url.substr(4) + "/socket/rooms",
                .authorization = [ticket = account.ticket] { return ticket; },
                .addedDelay = addedDelay,
                .connectTimeout = connectTimeout};
    }

    /// Connecting; `Connected` waits for it.
    RoomPlayerClient& Start(const Account& account, const std::string& nickname, int addedDelay = 0) {
        RoomPlayerClient& player = clients.emplace_back(wallClock);
        player.account = account.id;
        player.client.Connect(Options(account, addedDelay), nickname);
        return player;
    }

    RoomPlayerClient& Connected(const Account& account, const std::string& nickname, int addedDelay = 0) {
        RoomPlayerClient& player = Start(account, nickname, addedDelay);
        // A refusal ends the wait too, so the check below fails promptly and not after ten
        // seconds.
        Until([&] { return player.connected > 0 || !player.causes.empty(); });
        EXPECT_TRUE(player.client.IsConnected()) << nickname;
        return player;
    }

    /// Until it is in the room or refused.
    void Join(RoomPlayerClient& player, const std::string& room, RoomOptions options = {}) {
        player.client.JoinOrCreateRoom(room, options);
        Until([&] { return player.client.InRoom() || !player.failures.empty(); });
    }

    /// A new account, connected and in the room.
    RoomPlayerClient& InRoom(const std::string& device, const std::string& room, RoomOptions options = {},
                             int addedDelay = 0) {
        RoomPlayerClient& player = Connected(SignIn(device), device, addedDelay);
        Join(player, room, options);
        EXPECT_TRUE(player.client.InRoom()) << device;
        return player;
    }

    /// Pumps every client until `done`, for at most the limit.
    template <class Done>
    bool Until(Done done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            // Pumping comes ahead of both checks, so even a zero limit gives each client one pump
            // and the condition one look.
            for (RoomPlayerClient& player : clients) player.client.Pump();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Waits until the others have what `sender` sent so far: the service relays each sender's messages in order.
    /// The marker itself is taken out of what they received.
    void Barrier(RoomPlayerClient& sender, std::initializer_list<RoomPlayerClient*> others) {
        // The counter makes each marker unique ("barrier 1", "barrier 2"), so an earlier one
        // cannot satisfy a later wait.
        const RoomValue marker(std::string("barrier ") + std::to_string(++_barriers));
        sender.client.RaiseEvent(BarrierCode, marker, RoomTarget::Others);
        const auto has = [&](RoomPlayerClient* other) {
            return std::ranges::any_of(other->received, [&](const auto& r) { return r.data == marker; });
        };
        // A failure here returns from `Barrier` only; the calling test goes on.
        ASSERT_TRUE(Until([&] { return std::ranges::all_of(others, has); }));
        for (RoomPlayerClient* other : others)
            std::erase_if(other->received, [&](const auto& r) { return r.data == marker; });
    }

    static constexpr std::uint8_t BarrierCode = 200;

    SystemClock wallClock;
    // In milliseconds. `Options` copies it, so a change counts only for connections started
    // afterwards.
    int connectTimeout = 5000;
    int _barriers = 0;
    // A deque, because adding at the end leaves the references held by tests valid; a vector could
    // move the players.
    std::deque<RoomPlayerClient> clients;
};

}  // namespace quellmor

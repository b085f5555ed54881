/*
 * Looks up the seats of a room, sends messages to the active ones and describes seats and objects
 * as JSON. The pointers returned lead into the seats map and hold until that seat is erased.
 */
#include "server/rooms/HostedRoom.h"

#include "server/rooms/RoomConnection.h"

namespace quellmor {

HostedSeat* HostedRoom::Find(int actor) {
    const auto seat = seats.find(actor);
    return seat == seats.end() ? nullptr : &seat->second;
}

// Finds inactive seats too, so an account that is away still counts as seated.
HostedSeat* HostedRoom::FindAccount(const std::string& account) {
    for (auto& [actor, seat] : seats) {
        if (seat.account == account) return &seat;
    }
    return nullptr;
}

HostedSeat* HostedRoom::FirstActive() {
    for (auto& [actor, seat] : seats) {
        if (seat.connection) return &seat;
    }
    return nullptr;
}

void HostedRoom::SendToOthers(int except, const Json& message) {
    std::shared_ptr<const std::string> text;
    for (auto& [actor, seat] : seats) {
        if (actor == except || !seat.connection) continue;
        // Written out once, for the first receiver, and then shared by the rest; with no receiver
        // the message is never turned into text.
        if (!text) text = std::make_shared<const std::string>(message.Text());
        seat.connection->Send(text);
    }
}

Json HostedRoom::PlayerJson(const HostedSeat& seat) const {
    return Json::Object{{"actor", seat.actor},
                        {"nickname", seat.nickname},
                        {"active", seat.connection != nullptr},
                        {"props", TableToJson(seat.properties)}};
}

Json HostedRoom::ObjectJson(const HostedObject& object) {
    return Json::Object{{"view", object.view},
                        {"prefab", object.prefab},
                        {"kind", object.scene ? "scene" : "player"},
                        {"owner", object.owner},
                        {"pos", object.position}};
}

}  // namespace quellmor

// The REST calls through which the game reports its events and the players' feedback.

#include "platform/accounts/Secrets.h"
#include "platform/base/Log.h"
#include "server/gameservice/GameService.h"
#include "server/gameservice/Protocol.h"

namespace quellmor {
namespace {

constexpr std::string_view EventsPath = "/api/events/create";
constexpr std::string_view FeedbackPath = "/api/feedback/create";

WebResponse Plain(int status, std::string body) {
    return {status, "application/json", std::move(body)};
}

}  // namespace

// False leaves `respond` untouched for the caller; after true it has been called or moved into the
// database's completion. The checks run in the order path, method, credentials, body, so a GET
// without credentials gets 405, not 401.
bool GameService::ServeRest(const WebRequest& request, Respond& respond) {
    const bool isEvent = request.path == EventsPath;
    if (!isEvent && request.path != FeedbackPath) return false;
    if (request.method != "PUT" && request.method != "POST") {
        respond(Plain(405, R"({"error":"Use PUT or POST"})"));
        return true;
    }
    if (!Secrets::Equal(request.Header("authorization"), _authorization)) {
        respond(Plain(401, R"({"error":"The credentials are missing or wrong"})"));
        return true;
    }

    Json body;
    try {
        body = Json::Parse(request.body);
    } catch (const JsonError&) {
    }
    // A text that did not parse left `body` as it was constructed, which is not an object, so both
    // cases end in this answer.
    if (!body.IsObject()) {
        respond(Plain(400, R"({"error":"The body is not a JSON object"})"));
        return true;
    }

    // Taken here so that the row carries the time the call was handled, however long the work
    // waits.
    const std::int64_t now = _store.clock.Now();
    std::function<void()> work;
    if (isEvent) {
        const Json& data = body["eventData"];
        // The texts are copied into the work because `body` ends with this function. Null event
        // data is stored as `{}`.
        work = [&database = _store.database, now, player = GameProtocol::TextOf(body, "playerId"),
                name = GameProtocol::TextOf(body, "eventName"), data = data.IsNull() ? "{}" : data.Text()] {
            // The sender vouches for the player, so an id that names nobody is kept as none.
            database.Execute(
                "INSERT INTO service_events (time, player, name, data) "
                "VALUES (?, (SELECT id FROM players WHERE id = ?), ?, ?)",
                now, player, name, data);
        };
    } else {
        work = [&database = _store.database, now, title = GameProtocol::TextOf(body, "title"),
                text = GameProtocol::TextOf(body, "body")] {
            database.Execute("INSERT INTO feedback (time, title, body) VALUES (?, ?, ?)", now, title, text);
        };
    }
    // The answer waits for the insert: 200 goes out only once the work has ended without an
    // exception, 500 otherwise.
    _databaseThread.Post(std::move(work), [respond = std::move(respond)](std::exception_ptr failure) {
        if (!failure) return respond(Plain(200, "{}"));
        Log::Catching("GameService", [&] { std::rethrow_exception(failure); });
        respond(Plain(500, R"({"error":"It could not be stored"})"));
    });
    return true;
}

}  // namespace quellmor

/*
 * Sends events and feedback to the server's REST calls and then looks in its database for what was
 * kept. Requests with good and bad credentials, bodies and methods run first, so the tables also
 * show that the refused ones left nothing behind.
 */
#include "server/ServerFixture.h"
#include "server/storage/Database.h"

namespace quellmor {
namespace {

using RestCallsTest = ServerFixture;

TEST_F(RestCallsTest, EventsAndFeedbackAreStoredForTheGameAlone) {
    const std::string playerId = Guest("alice").Id();
    const std::string authorization = ServiceCredentials().Authorization();
    const std::string event =
        Json(Json::Object{
                 {"playerId", playerId}, {"eventName", "Purchase"}, {"eventData", Json::Object{{"itemId", "Gem"}}}})
            .Text();
    const std::string feedback = R"({"title":"<b>Hi</b>","body":"Más, por favor"})";
    // Each row is method, path, credentials, body and expected status. The list body is valid JSON
    // but not an object, hence 400, and the GET has good credentials, so only its method is wrong.
    const std::tuple<std::string, std::string, std::string, std::string, int> cases[] = {
        {"PUT", "/api/events/create", authorization, event, 200},
        {"POST", "/api/feedback/create", authorization, feedback, 200},
        {"PUT", "/api/events/create", "", event, 401},
        {"PUT", "/api/feedback/create", ServiceCredentials{.password = "guess"}.Authorization(), feedback, 401},
        {"PUT", "/api/feedback/create", authorization, "[1]", 400},
        {"GET", "/api/events/create", authorization, "", 405},
    };
    for (const auto& [method, path, credentials, body, status] : cases) {
        HttpRequest request{.method = method, .url = path, .body = body};
        // Empty credentials send no header at all, which is a different case from a wrong
        // password.
        if (!credentials.empty()) request.headers["Authorization"] = credentials;
        EXPECT_EQ(Fetch(request).status, status) << method << " " << path;
    }

    // Reads the server's own file, since the calls themselves return only a status here.
    Database database(folder.Path() / "quellmor.sqlite");
    // One row, though two event requests were sent with this body: the one without credentials was
    // not stored. The data column holds only the inner eventData, as JSON text.
    EXPECT_EQ(
        (database.Rows<std::string, std::string, std::string>("SELECT player, name, data FROM service_events")),
        (std::vector<std::tuple<std::string, std::string, std::string>>{
            {playerId, "Purchase", R"({"itemId":"Gem"})"}}));
    // Markup and accented letters are stored just as they were sent.
    EXPECT_EQ((database.Rows<std::string, std::string>("SELECT title, body FROM feedback")),
              (std::vector<std::tuple<std::string, std::string>>{{"<b>Hi</b>", "Más, por favor"}}));
}

}  // namespace
}  // namespace quellmor

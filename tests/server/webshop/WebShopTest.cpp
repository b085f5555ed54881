/*
 * Speaks to the web shop over plain HTTP and checks status codes, error names, the payment page,
 * and what outlasts a restart or a day. `Call` builds the request and reads the answer, and the
 * other helpers wrap it. Two tokens are in play: the one from signing in stands for the player,
 * while the one returned with an order is enough to answer that order's payment. Asking for a
 * status is not a mere read, since a paid order turns to "done" when its owner asks, so the order
 * of calls matters in these tests.
 */
#include <fstream>

#include "server/ServerFixture.h"

namespace quellmor {
namespace {

using namespace std::string_literals;

// `body` is the parsed JSON or, where the response is not JSON, its text as a JSON string. That is
// why the tests read a page with AsString.
struct Answer {
    int status = 0;
    Json body;
};

/// Two players with e-mail logins, and the web shop's calls as the game and curl make them.
struct WebShopTest : ServerFixture {
    WebShopTest() {
        for (const char* email : {"ann@example.org", "bob@example.org"})
            NewDevice().Do(RegisterPlayFabUserRequest{email, "correct horse"});
    }

    // An empty token or accept leaves the header out altogether, which is how the tests make a
    // call without signing in.
    Answer Call(std::string method, std::string path, const std::string& token = "", std::string body = "",
                std::string accept = "") const {
        HttpRequest request{.method = std::move(method), .url = std::move(path), .body = std::move(body)};
        if (!token.empty()) request.headers["Authorization"] = "Bearer " + token;
        if (!accept.empty()) request.headers["Accept"] = accept;
        const HttpResponse response = Fetch(std::move(request));
        Answer answer{response.status, {}};
        try {
            answer.body = Json::Parse(response.body);
        } catch (const JsonError&) {
            // A page is not JSON, so parsing throws and the text is kept as it came.
            answer.body = response.body;
        }
        return answer;
    }

    // Gives an empty string when refused, so a failed sign-in shows up in the next check as a
    // missing token.
    std::string SignIn(const std::string& email, const std::string& password = "correct horse") const {
        const Answer answer =
            Call("POST", "/webshop/login", "", Json(Json::Object{{"email", email}, {"password", password}}).Text());
        return answer.status == 200 ? answer.body["token"].AsString() : "";
    }

    // Returns the whole answer, because the tests look at refusals as often as at the new order's
    // id and token.
    Answer Open(const std::string& token, const std::string& sku, const std::string& project = "quellmor") const {
        return Call("POST", "/webshop/orders", token,
                    Json(Json::Object{{"projectId", project}, {"sku", sku}}).Text());
    }

    // A refusal comes back as text such as "HTTP 404", so one comparison covers both outcomes.
    // Called by the owner of a paid order, it also moves that order on to "done".
    std::string StatusOf(const std::string& token, std::int64_t orderId) const {
        const Answer answer = Call("GET", "/webshop/orders/" + std::to_string(orderId), token);
        return answer.status == 200 ? answer.body["status"].AsString() : "HTTP " + std::to_string(answer.status);
    }

    // Sends no sign-in: the payment token in the path is all that this call has to show.
    int PayStatus(const std::string& paymentToken, const std::string& answer) const {
        return Call("POST", "/webshop/pay/" + paymentToken + "/" + answer).status;
    }
};

TEST_F(WebShopTest, TheAccountsPasswordSignsIn) {
    EXPECT_THAT(SignIn("ann@example.org"), testing::SizeIs(48));
    // Each sign-in gets a token of its own, even for the same account.
    EXPECT_NE(SignIn("ann@example.org"), SignIn("ann@example.org"));
    // A wrong password, an unknown address and a malformed one get the same answer, so it does not
    // tell which accounts exist.
    const std::pair<std::string, std::string> refused[] = {
        {"ann@example.org", "wrong horse"}, {"nobody@example.org", "correct horse"}, {"not an address", "x"}};
    for (const auto& [email, password] : refused) {
        const Answer answer =
            Call("POST", "/webshop/login", "", Json(Json::Object{{"email", email}, {"password", password}}).Text());
        EXPECT_EQ(answer.status, 401) << email;
        EXPECT_EQ(answer.body["error"].AsString(), "InvalidCredentials") << email;
    }
    // A body of the wrong shape is a bad request and not a failed sign-in: first an array in place
    // of an object, then a number as the address.
    EXPECT_EQ(Call("POST", "/webshop/login", "", "[]").status, 400);
    EXPECT_EQ(Call("POST", "/webshop/login", "", R"({"email": 5, "password": "x"})").status, 400);
}

TEST_F(WebShopTest, AnOrderNeedsItsOwnersTokenAndAnItemId) {
    const std::string ann = SignIn("ann@example.org");
    const Answer opened = Open(ann, "GemPackSmall");
    ASSERT_EQ(opened.status, 200);
    const std::int64_t orderId = opened.body["orderId"].AsInteger();
    EXPECT_GT(orderId, 0);
    // The game's client handles order ids as int, so a larger one would not fit.
    EXPECT_LE(orderId, INT32_MAX);
    EXPECT_THAT(opened.body["token"].AsString(), testing::SizeIs(32));
    EXPECT_EQ(StatusOf(ann, orderId), "new");

    // Token, item, project and the expected status. A space, markup and 65 characters are refused
    // as item ids, while the last row shows that a dot, a hyphen, an underscore and digits are
    // allowed.
    const std::tuple<std::string, std::string, std::string, int> cases[] = {
        {"", "GemPackSmall", "quellmor", 401},
        {"not a token", "GemPackSmall", "quellmor", 401},
        {ann, "", "quellmor", 400},
        {ann, "Gem Pack", "quellmor", 400},
        {ann, "<b>Gems</b>", "quellmor", 400},
        {ann, std::string(65, 'G'), "quellmor", 400},
        {ann, "GemPackSmall", "", 400},
        {ann, "Premium.week-1_x", "quellmor", 200},
    };
    for (const auto& [token, sku, project, status] : cases)
        EXPECT_EQ(Open(token, sku, project).status, status) << token << " " << sku << " " << project;
    // The project is left out here, where the table has it present but empty.
    EXPECT_EQ(Call("POST", "/webshop/orders", ann, R"({"sku": "GemPackSmall"})").status, 400);

    // Another player's order is as good as missing, whatever the call.
    const std::string bob = SignIn("bob@example.org");
    const std::string path = "/webshop/orders/" + std::to_string(orderId);
    // The answer is 404 and not a refusal of access, so it does not reveal that the order exists.
    EXPECT_EQ(Call("GET", path, bob).status, 404);
    EXPECT_EQ(Call("POST", path + "/pay", bob).status, 404);
    EXPECT_EQ(Call("POST", path + "/cancel", bob).status, 404);
    // The whole segment must be a number: "12abc" is not read as 12, and a negative id matches
    // nothing.
    EXPECT_EQ(Call("GET", "/webshop/orders/12abc", ann).status, 404);
    EXPECT_EQ(Call("GET", "/webshop/orders/-5", ann).status, 404);
    // Bob's attempts to pay and to cancel have changed nothing.
    EXPECT_EQ(StatusOf(ann, orderId), "new");
}

TEST_F(WebShopTest, AnOrderIsPaidOnceAndIsDoneWhenItsOwnerLearnsOfIt) {
    const std::string ann = SignIn("ann@example.org");
    // Opens an order and returns its id, for asking as the owner, with its payment token, for
    // answering.
    const auto open = [&] {
        const Answer opened = Open(ann, "GemPackSmall");
        return std::pair(opened.body["orderId"].AsInteger(), opened.body["token"].AsString());
    };

    const auto [paid, paying] = open();
    // Declining is not final: the order stays "new" and the same payment token can still pay.
    EXPECT_EQ(PayStatus(paying, "decline"), 200);
    EXPECT_EQ(StatusOf(ann, paid), "new");
    EXPECT_EQ(PayStatus(paying, "pay"), 200);
    // Once paid, every further answer is a conflict, be it the same one again, a decline or a
    // cancel.
    EXPECT_EQ(PayStatus(paying, "pay"), 409);
    EXPECT_EQ(PayStatus(paying, "decline"), 409);
    EXPECT_EQ(PayStatus(paying, "cancel"), 409);
    // The first question moves the order from paid to done and the second shows that it stays
    // there. Paying is still refused after that.
    EXPECT_EQ(StatusOf(ann, paid), "done");
    EXPECT_EQ(StatusOf(ann, paid), "done");
    EXPECT_EQ(PayStatus(paying, "pay"), 409);

    const auto [canceled, canceling] = open();
    EXPECT_EQ(PayStatus(canceling, "cancel"), 200);
    EXPECT_EQ(PayStatus(canceling, "pay"), 409);
    EXPECT_EQ(StatusOf(ann, canceled), "canceled");

    // The owner may answer with their own token, as curl does.
    const auto [owned, unused] = open();
    const std::string path = "/webshop/orders/" + std::to_string(owned);
    const Answer answer = Call("POST", path + "/pay", ann);
    EXPECT_EQ(answer.status, 200);
    // The answer to the payment says "paid", because the owner has not yet asked for the status.
    EXPECT_EQ(answer.body["status"].AsString(), "paid");
    EXPECT_EQ(Call("POST", path + "/pay", ann).body["error"].AsString(), "AlreadyPaid");

    // Has the length of a payment token but belongs to no order. The next call has a real token
    // with an answer that does not exist, and gets 404 as well.
    EXPECT_EQ(PayStatus("0123456789abcdef0123456789abcdef", "pay"), 404);
    EXPECT_EQ(PayStatus(paying, "refund"), 404);
    // The path is known and only the method is wrong, hence 405 and not 404.
    EXPECT_EQ(Call("DELETE", path, ann).status, 405);
}

TEST_F(WebShopTest, ThePaymentPageSaysItIsATest) {
    const std::string ann = SignIn("ann@example.org");
    const Answer opened = Open(ann, "PremiumWeek");
    // The payment token alone opens the page; no sign-in is sent with any call below.
    const std::string page = "/webshop/pay/" + opened.body["token"].AsString();
    const std::string orderId = std::to_string(opened.body["orderId"].AsInteger());

    const Answer shown = Call("GET", page);
    ASSERT_EQ(shown.status, 200);
    const std::string html = shown.body.AsString();
    // A braced list needs a single element type, hence the `s` on the literals. The last three
    // parts are the addresses for paying, declining and canceling.
    for (const std::string& part : {"TEST PURCHASE — no money is charged"s, "PremiumWeek"s, orderId, "new"s,
                                    "action=\"" + page + "/pay\"", page + "/decline", page + "/cancel"})
        EXPECT_THAT(html, testing::HasSubstr(part));

    // A browser's form gets the page back, without the buttons once the order is paid.
    const Answer declined = Call("POST", page + "/decline", "", "", "text/html,*/*");
    // The Accept header decides the form of the answer: with text/html the same call returns the
    // page and not JSON.
    EXPECT_THAT(declined.body.AsString(), testing::HasSubstr("declined"));
    const Answer paid = Call("POST", page + "/pay", "", "", "text/html,*/*");
    EXPECT_THAT(paid.body.AsString(), testing::HasSubstr("paid"));
    EXPECT_THAT(paid.body.AsString(), testing::Not(testing::HasSubstr("<button>")));
    // A reload or a second click, the form's own post with no Accept, gets the page and how the order stands.
    HttpRequest again{.method = "POST", .url = page + "/cancel"};
    again.headers["Content-Type"] = "application/x-www-form-urlencoded";
    const HttpResponse reloaded = Fetch(again);
    EXPECT_EQ(reloaded.status, 200);
    EXPECT_THAT(reloaded.body, testing::HasSubstr("Paid."));
    // Still "paid" and not "done": looking at the page does not count as the owner asking.
    EXPECT_THAT(reloaded.body, testing::HasSubstr("<dd>paid</dd>"));
    EXPECT_THAT(reloaded.body, testing::Not(testing::HasSubstr("<button>")));
    EXPECT_EQ(Call("GET", "/webshop/pay/unknown").status, 404);
}

TEST_F(WebShopTest, OrdersAndSignInsOutliveARestart) {
    const std::string ann = SignIn("ann@example.org");
    const Answer opened = Open(ann, "GemPackSmall");
    const std::int64_t orderId = opened.body["orderId"].AsInteger();
    // Both tokens must survive this: the sign-in is used to ask for the status and the payment
    // token to pay.
    Restart();
    EXPECT_EQ(StatusOf(ann, orderId), "new");
    EXPECT_EQ(PayStatus(opened.body["token"].AsString(), "pay"), 200);
    // Restarting between the payment and the owner's question shows that the payment itself was
    // kept.
    Restart();
    EXPECT_EQ(StatusOf(ann, orderId), "done");

    // A day later the sign-in has lapsed; the order has not.
    clock.Advance(Day + 1);
    // One tick past a day the old token gets 401. A fresh sign-in then finds the order as it was.
    EXPECT_EQ(Call("GET", "/webshop/orders/" + std::to_string(orderId), ann).status, 401);
    EXPECT_EQ(StatusOf(SignIn("ann@example.org"), orderId), "done");
}

TEST_F(WebShopTest, AnUnpaidOrderLapsesInADayAndOpenOrdersAreCapped) {
    std::string ann = SignIn("ann@example.org");
    const Answer lapsing = Open(ann, "GemPackSmall");
    // With the lapsing order these 19 make 20 open ones, the most that an account may have; the
    // next is refused.
    std::vector<std::int64_t> open;
    while (open.size() < 19) open.push_back(Open(ann, "GemPackSmall").body["orderId"].AsInteger());
    const Answer refused = Open(ann, "GemPackSmall");
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.body["error"].AsString(), "TooManyOpenOrders");
    // The cap is counted for each account, so bob is not held up by ann's orders.
    EXPECT_EQ(Open(SignIn("bob@example.org"), "GemPackSmall").status, 200);
    // Canceling brings ann from 20 to 19, so one more order fits and the one after it is refused
    // again.
    EXPECT_EQ(Call("POST", "/webshop/orders/" + std::to_string(open[0]) + "/cancel", ann).status, 200);
    EXPECT_EQ(Open(ann, "GemPackSmall").status, 200);
    EXPECT_EQ(Open(ann, "GemPackSmall").status, 409);

    clock.Advance(Day);
    // A new sign-in, since the old one is a day old as well.
    ann = SignIn("ann@example.org");
    // Nobody canceled this order; a full day unpaid did. Its payment token is refused from then
    // on, and it no longer counts towards the cap.
    EXPECT_EQ(StatusOf(ann, lapsing.body["orderId"].AsInteger()), "canceled");
    EXPECT_EQ(PayStatus(lapsing.body["token"].AsString(), "pay"), 409);
    EXPECT_EQ(Open(ann, "GemPackSmall").status, 200);
}

TEST_F(WebShopTest, TheGamesSessionTicketGivesAWebShopTokenUntilItIsRevoked) {
    // The game's ticket travels in a header of its own and not as a bearer token. Returns the web
    // shop token or, when refused, text with the status and the error's name.
    const auto tokenFor = [&](const std::string& ticket) {
        HttpRequest request{.method = "POST", .url = "/webshop/session"};
        if (!ticket.empty()) request.headers["X-Authorization"] = ticket;
        const HttpResponse response = Fetch(std::move(request));
        return response.status == 200 ? Json::Parse(response.body)["token"].AsString()
                                      : "HTTP " + std::to_string(response.status) + " " +
                                            Json::Parse(response.body)["error"].AsString();
    };
    // The constructor registers ann first and bob second, so they are players 0 and 1.
    TestPlayer& ann = players[0];
    const std::string fromTicket = tokenFor(ann.client.SessionTicket());
    ASSERT_THAT(fromTicket, testing::SizeIs(48));
    EXPECT_EQ(Open(fromTicket, "GemPackSmall").status, 200);
    EXPECT_EQ(tokenFor(""), "HTTP 401 InvalidSessionTicket");
    EXPECT_EQ(tokenFor("not a ticket"), "HTTP 401 InvalidSessionTicket");

    // A new password ends every sign-in, the web shop's too; so does deleting the account.
    const std::string withPassword = SignIn("ann@example.org");
    ann.Do(SendAccountRecoveryEmailRequest{"ann@example.org"});
    // The mail is read from a file in the server's outbox, named after the player's id.
    const std::string mail = ReadFile(folder.Path() / "outbox" / (ann.Id() + "-recovery.eml"));
    const std::string link = url + "/recover#";
    // The reset token is the 32 characters that follow "/recover#" in the mail.
    const Json reset =
        Json::Object{{"Token", mail.substr(mail.find(link) + link.size(), 32)}, {"Password", "new horse"}};
    ASSERT_EQ(Fetch({.url = "/Client/ResetPassword", .body = reset.Text()}).status, 200);
    for (const std::string& token : {fromTicket, withPassword}) EXPECT_EQ(Open(token, "GemPackSmall").status, 401);

    const std::string bob = SignIn("bob@example.org");
    // Shows that bob's token worked just before, so the 401 below comes from deleting the account.
    EXPECT_EQ(Open(bob, "GemPackSmall").status, 200);
    Operate("/Server/DeletePlayer", {{"PlayFabId", players[1].Id()}});
    EXPECT_EQ(Open(bob, "GemPackSmall").status, 401);
}

TEST_F(WebShopTest, WithTheGamesCatalogueOnlyRealMoneyItemsAreSoldAndThePageNamesThem) {
    TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "config");
    std::filesystem::create_directories(content.Path() / "text");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the server restarts.
    std::ofstream(content.Path() / "config" / "shop.json") << R"({"catalogItemCollection": {"items": [
        {"id": "GemPackSmall", "currencyPrice": 0.99, "currency": "USD", "localizedNameKey": "Shop.Gems",
         "tags": ["RealCurrencyItem"]},
        {"id": "HealthPotion", "localizedNameKey": "Shop.Potion", "tags": []}]}})";
    std::ofstream(content.Path() / "text" / "shop.json")
        << R"({"Shop.Gems": {"en": "Pouch of <Gems>", "ru": "x"}})";
    // Naming a content folder is what makes the server check items against a catalogue; the other
    // tests here sell any well-formed id.
    options.contentFolder = content.Path();
    Restart();

    const std::string ann = SignIn("ann@example.org");
    // The potion is in the catalogue but lacks the RealCurrencyItem tag, and the other id is not
    // there at all. Both get the same error.
    for (const char* sku : {"HealthPotion", "NoSuchItem"}) {
        const Answer refused = Open(ann, sku);
        EXPECT_EQ(refused.status, 400) << sku;
        EXPECT_EQ(refused.body["error"].AsString(), "UnknownItem") << sku;
    }
    const Answer opened = Open(ann, "GemPackSmall");
    ASSERT_EQ(opened.status, 200);
    const std::string html = Call("GET", "/webshop/pay/" + opened.body["token"].AsString()).body.AsString();
    // The key "Shop.Gems" leads to the English name, whose angle brackets must arrive escaped so
    // that the browser shows them as text. The item id follows in parentheses.
    EXPECT_THAT(html, testing::HasSubstr("<dd>Pouch of &lt;Gems&gt; (GemPackSmall)</dd>"));
    EXPECT_THAT(html, testing::HasSubstr("<dt>Price</dt><dd>USD 0.99</dd>"));
}

}  // namespace
}  // namespace quellmor

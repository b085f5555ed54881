/*
 * Answers HTTP requests whose path begins with /webshop/. Serve cuts the path into segments and
 * sends a login to the password thread; for anything else it asks JobFor for a closure, which runs
 * on the database thread and returns the whole response. Code inside a job refuses by throwing,
 * and FailureAnswer turns what was thrown into a status and a JSON body. Closures outlive the
 * request, so they carry copies of the header, path and body parts they need. They also carry a
 * plain pointer to the catalogue, which the service owns, so the service must outlive its queued
 * jobs.
 */
#include "server/webshop/WebShopService.h"

#include <charconv>
#include <optional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "server/accounts/Players.h"
#include "server/accounts/Routes.h"
#include "server/webshop/PaymentPage.h"
#include "server/webshop/WebShopOrders.h"

namespace quellmor {
namespace {

namespace Orders = WebShopOrders;

constexpr std::string_view Prefix = "/webshop/";
// Sign-ins share a single thread, so the queue is bounded: with 100 waiting, the next one is
// turned away with 503.
constexpr std::size_t MaxWaitingSignIns = 100;

WebResponse Reply(int status, const Json& body) {
    return {status, "application/json", body.Text()};
}

WebResponse RefusalAnswer(const WebShopRefusal& refusal) {
    return Reply(refusal.status, Json::Object{{"error", refusal.code}, {"message", refusal.what()}});
}

/// What a job threw, as the caller should see it. Faults of the server's own are logged and kept from the caller.
WebResponse FailureAnswer(std::exception_ptr failure) {
    // Rethrowing is how a stored exception gets its type back. The two refusal types are tried
    // before std::exception, which would otherwise answer 500 for them if it matched first.
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const WebShopRefusal& refusal) {
        return RefusalAnswer(refusal);
    } catch (const Refusal& refusal) {
        if (refusal.code == Refusal::Code::FailedLoginAttemptRateLimitExceeded)
            return RefusalAnswer({429, "TooManyAttempts", refusal.what()});
        // Every other refusal code gets this same text, so the answer does not tell which check
        // failed.
        return RefusalAnswer({401, "InvalidCredentials", "The e-mail address or the password is wrong"});
    } catch (const std::exception& error) {
        Log::Error("WebShop: {}", error.what());
    }
    return RefusalAnswer({500, "ServerError", "The web shop could not do that"});
}

// An empty body counts as {}, so the caller then hears which field is missing from TextOf.
// Malformed text and JSON that is not an object, such as [1], get the same 400.
Json ParseBody(std::string_view text) {
    std::optional<Json> body;
    try {
        body = Json::Parse(text.empty() ? "{}" : text);
    } catch (const JsonError&) {
    }
    if (!body || !body->IsObject()) throw WebShopRefusal(400, "InvalidParams", "The body is not a JSON object");
    // The move is needed because *body is an lvalue inside the optional and would be copied
    // otherwise.
    return std::move(*body);
}

std::string TextOf(const Json& body, std::string_view key) {
    const Json& value = body[key];
    if (!value.IsString()) throw WebShopRefusal(400, "InvalidParams", std::string(key) + " must be a text");
    return value.AsString();
}

// The scheme must match exactly, with its capital B and one space. Anything else gives an empty
// token, which the order routes still hand to Orders::Authenticate.
std::string BearerOf(const WebRequest& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.Header("authorization");
    return header.starts_with(Scheme) ? header.substr(Scheme.size()) : std::string();
}

// "orders/12/pay" gives three segments. A trailing slash adds none, so "orders/" equals "orders",
// while a double slash gives an empty segment in the middle. The views point into the caller's
// text and must not outlive it.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return segments;
}

std::int64_t OrderIdOf(std::string_view text) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be the number: "12x" parses as 12 but stops before the x. Zero,
    // negative, empty and overflowing ids are answered like an order that does not exist.
    if (error != std::errc() || end != text.data() + text.size() || id <= 0)
        throw WebShopRefusal(404, "OrderNotFound", "There is no such order");
    return id;
}

std::optional<Orders::Answer> AnswerNamed(std::string_view name) {
    if (name == "pay") return Orders::Answer::Pay;
    if (name == "decline") return Orders::Answer::Decline;
    if (name == "cancel") return Orders::Answer::Cancel;
    return std::nullopt;
}

Json OrderJson(const Orders::Order& order) {
    return Json::Object{{"orderId", order.id}, {"sku", order.sku}, {"status", order.status}};
}

/// A browser, and the page's own forms, get a page; the game and curl get JSON.
bool WantsPage(const WebRequest& request) {
    // Either header is enough. The content type is compared by its beginning because a charset may
    // follow it.
    return request.Header("accept").find("text/html") != std::string::npos ||
           request.Header("content-type").starts_with("application/x-www-form-urlencoded");
}

WebResponse Page(const Orders::Order& order, const std::string& paymentToken,
                 std::optional<Orders::Answer> answered, const WebShopCatalogue* catalogue) {
    // The item is null both without a catalogue and when the catalogue does not list the order's
    // sku, and PaymentPage is given that null.
    const WebShopItem* item = catalogue ? catalogue->Find(order.sku) : nullptr;
    return {200, "text/html; charset=utf-8", PaymentPage(order, paymentToken, answered, item)};
}

using Job = std::function<WebResponse(Store&)>;

/// What a route does on the database's thread; none for a request that names no route.
Job JobFor(const WebRequest& request, const std::vector<std::string_view>& path,
           const WebShopCatalogue* catalogue) {
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    const std::size_t size = path.size();
    const std::string_view first = size > 0 ? path[0] : "";
    // On the pay routes the token in the path is the only credential; all others read the bearer
    // header.
    const std::string token = first == "pay" && size > 1 ? std::string(path[1]) : BearerOf(request);
    // An unknown third segment leaves this empty, so no route below matches and the request ends
    // as a 404.
    const std::optional<Orders::Answer> answer = size == 3 ? AnswerNamed(path[2]) : std::nullopt;

    if (first == "session" && post && size == 1) {
        // The game's own sign-in stands for the web shop's, for every kind of account.
        return [ticket = request.Header("x-authorization")](Store& store) {
            std::string player;
            // Translated here because FailureAnswer would word an account refusal as a wrong
            // e-mail address or password.
            try {
                player = Players::Authenticate(store, ticket);
            } catch (const Refusal&) {
                throw WebShopRefusal(401, "InvalidSessionTicket", "The session ticket is unknown or has expired");
            }
            return Reply(200, Json::Object{{"token", Orders::OpenSession(store, player)}});
        };
    }
    if (first == "orders" && post && size == 1) {
        return [token, body = request.body, catalogue](Store& store) {
            // The body is parsed before the session is checked, so a malformed body gives 400
            // whatever the token is.
            const Json fields = ParseBody(body);
            const std::string player = Orders::Authenticate(store, token);
            const std::string sku = TextOf(fields, "sku");
            if (catalogue && !catalogue->Find(sku))
                throw WebShopRefusal(400, "UnknownItem", "The game sells no such item for real money");
            const Orders::Opened opened = Orders::Open(store, player, TextOf(fields, "projectId"), sku);
            return Reply(200, Json::Object{{"orderId", opened.orderId}, {"token", opened.paymentToken}});
        };
    }
    if (first == "orders" && get && size == 2) {
        // The id is converted inside the job, after the session check, so that its refusal reaches
        // FailureAnswer like the others.
        return [token, id = std::string(path[1])](Store& store) {
            const std::string player = Orders::Authenticate(store, token);
            return Reply(200, OrderJson(Orders::Track(store, player, OrderIdOf(id))));
        };
    }
    if (first == "orders" && post && answer) {
        return [token, id = std::string(path[1]), answer = *answer](Store& store) {
            const std::string player = Orders::Authenticate(store, token);
            // The order is looked up for this player first, and only what that lookup returns is
            // passed to Apply.
            const Orders::Order order = Orders::OrderOf(store, player, OrderIdOf(id));
            return Reply(200, OrderJson(Orders::Apply(store, order, answer)));
        };
    }
    if (first == "pay" && get && size == 2) {
        return [token, catalogue](Store& store) {
            return Page(Orders::OrderWithPayment(store, token), token, std::nullopt, catalogue);
        };
    }
    if (first == "pay" && post && answer) {
        // WantsPage is asked now because the request is not at hand when the job runs.
        return [token, answer = *answer, page = WantsPage(request), catalogue](Store& store) {
            const Orders::Order order = Orders::OrderWithPayment(store, token);
            if (!page) return Reply(200, OrderJson(Orders::Apply(store, order, answer)));
            // A reload or a second click answers an order that is already settled: the page shows how it stands.
            try {
                return Page(Orders::Apply(store, order, answer), token, answer, catalogue);
            } catch (const WebShopRefusal&) {
                return Page(order, token, answer, catalogue);
            }
        };
    }
    return {};
}

}  // namespace

WebShopService::WebShopService(DatabaseThread& databaseThread, Store& store, PasswordCost cost,
                               std::optional<WebShopCatalogue> catalogue)
    : _databaseThread(databaseThread), _store(store), _passwordCost(cost), _catalogue(std::move(catalogue)) {}

// When this returns false, respond is untouched and the caller can still use it; on the queued
// paths it has been moved away.
bool WebShopService::Serve(const WebRequest& request, Respond& respond) {
    if (!request.path.starts_with(Prefix)) return false;
    const std::vector<std::string_view> path = Segments(std::string_view(request.path).substr(Prefix.size()));
    if (request.method == "POST" && path == std::vector<std::string_view>{"login"}) {
        SignIn(request, std::move(respond));
        return true;
    }
    Job job = JobFor(request, path, _catalogue ? &*_catalogue : nullptr);
    if (!job) {
        // A known method on an unknown path, or on a route that does not take it, such as GET
        // session, gives 404. Only other methods give 405.
        const bool plainMethod = request.method == "GET" || request.method == "POST";
        respond(plainMethod ? RefusalAnswer({404, "NotFound", "There is no such route"})
                            : RefusalAnswer({405, "MethodNotAllowed", "Use GET or POST"}));
        return true;
    }

    // Shared by the two callbacks: the job fills it and the completion reads it, but only when no
    // failure is passed.
    const auto answer = std::make_shared<WebResponse>();
    _databaseThread.Post([&store = _store, job = std::move(job), answer] { *answer = job(store); },
                         [answer, respond = std::move(respond)](std::exception_ptr failure) {
                             respond(failure ? FailureAnswer(std::move(failure)) : std::move(*answer));
                         });
    return true;
}

void WebShopService::SignIn(const WebRequest& request, Respond respond) {
    if (_passwordThread.Backlog() >= MaxWaitingSignIns)
        return respond(RefusalAnswer({503, "Busy", "The server is busy; try again"}));
    _passwordThread.Post([this, body = request.body, respond = std::move(respond)] {
        try {
            const Json fields = ParseBody(body);
            std::string token;
            const PasswordCall call(_databaseThread, _store, _passwordCost, "");
            // The callback writes to a local through a reference and the token is read on the next
            // statement, so this relies on the callback having run before the call returns.
            CheckEmailPassword(
                call, TextOf(fields, "email"), TextOf(fields, "password"),
                [&](Store& store, const std::string& player) { token = Orders::OpenSession(store, player); });
            respond(Reply(200, Json::Object{{"token", token}}));
        } catch (const std::exception&) {
            // Nothing else on this queue turns an exception into a response, so each failure has
            // to be answered here.
            respond(FailureAnswer(std::current_exception()));
        }
    });
}

}  // namespace quellmor

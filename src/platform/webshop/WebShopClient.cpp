/*
 * Talks JSON over HTTP to the server's web shop. One-off calls pass through Call and Send, which
 * turn a reply into either a parsed object or an XsollaError, while Poll asks after tracked orders
 * and OnOrderStatus decides whether to keep asking or to end the tracking. Both paths meet in
 * RenewToken: a purchase goes there when it has no token or a refused one, and polling gets there
 * through RenewTokenWhenDue. They share the list of callers waiting for a token and the flag that
 * keeps renewals to one at a time.
 */
#include "platform/webshop/WebShopClient.h"

#include <algorithm>
#include <utility>

#include "platform/json/Json.h"

namespace quellmor {
namespace {

// Indexed by the numeric value of PaymentAnswer, so the order must match the enum's: Decline is 1
// and picks "decline".
constexpr std::string_view AnswerPath[] = {"pay", "decline", "cancel"};

// Takes the most specific account there is: the transport's failure first, then the server's own
// error and message, then the bare status. The server's code is passed on unchanged, and OpenOrder
// relies on that to recognise a refused token.
XsollaError ErrorOf(const HttpResponse& response) {
    if (!response.failure.empty()) return {"NetworkError", response.failure};
    try {
        const Json body = Json::Parse(response.body);
        // Both fields must be strings; a body with just one of them falls through to the generic
        // error below.
        if (body["error"].IsString() && body["message"].IsString())
            return {body["error"].AsString(), body["message"].AsString()};
    } catch (const JsonError&) {
    }
    return {"HttpError", "The web shop answered " + std::to_string(response.status)};
}

/// Worth asking again later: the shop is away or busy, or the sign-in has lapsed and a new one may come.
bool IsPassing(const HttpResponse& response) {
    // A 503 or a 429 keeps an order tracked, while a 404 ends it with an error. A 200 is not
    // passing either, so its body is read for the status.
    return !response.failure.empty() || response.status >= 500 || response.status == 401 || response.status == 429;
}

}  // namespace

// The clock is kept by reference and must outlive the client.
WebShopClient::WebShopClient(ReplyQueue replies, const Clock& clock, WebShopClientSettings settings)
    : _clock(clock), _settings(std::move(settings)), _http(std::move(replies)) {}

void WebShopClient::Call(std::string method, const std::string& path, const std::string& token, std::string body,
                         OnJson onAnswer, OnError onError) {
    HttpRequest request{.method = std::move(method), .url = _settings.url + path, .body = std::move(body)};
    request.headers["Content-Type"] = "application/json";
    // An empty token means a call without authorization, as signing in and answering a payment
    // make it.
    if (!token.empty()) request.headers["Authorization"] = "Bearer " + token;
    Send(std::move(request), std::move(onAnswer), std::move(onError));
}

void WebShopClient::Send(HttpRequest request, OnJson onAnswer, OnError onError) {
    _http.Send(std::move(request),
               [onAnswer = std::move(onAnswer), onError = std::move(onError)](const HttpResponse& response) {
                   // Only a 200 whose body is a JSON object counts as an answer; other statuses, a
                   // 204 among them, go to ErrorOf.
                   if (response.failure.empty() && response.status == 200) {
                       try {
                           const Json body = Json::Parse(response.body);
                           if (body.IsObject()) return onAnswer(body);
                       } catch (const JsonError&) {
                       }
                       return onError({"BadAnswer", "The web shop's answer could not be read"});
                   }
                   onError(ErrorOf(response));
               });
}

// Callers queue up, and only the first sends a request; the rest share its outcome. This path
// ignores _nextRenewal, so a purchase need not wait for the pause that polling keeps.
void WebShopClient::RenewToken(std::function<void(const std::string& token)> onToken, OnError onError) {
    _awaitingToken.emplace_back(std::move(onToken), std::move(onError));
    if (_renewing) return;
    _renewing = true;
    HttpRequest request{.method = "POST", .url = _settings.url + "/webshop/session"};
    const std::string ticket = _settings.sessionTicket ? _settings.sessionTicket() : std::string();
    if (!ticket.empty()) request.headers["X-Authorization"] = ticket;
    // A null token stands for failure. The pause before the next polled renewal starts after
    // success as well as failure, so a server that keeps refusing fresh tokens is not asked again
    // every frame.
    const auto answer = [this](const std::string* token, const XsollaError& error) {
        _renewing = false;
        _nextRenewal = _clock.Now() + _settings.pollInterval.count();
        if (token && _settings.keepToken) _settings.keepToken(*token);
        // The list is emptied and _renewing cleared before the callbacks run, so a callback that
        // calls RenewToken again starts a new request and joins a new list instead of changing the
        // one being walked.
        for (const auto& [onToken, onError] : std::exchange(_awaitingToken, {})) {
            if (token)
                onToken(*token);
            else if (onError)
                onError(error);
        }
    };
    Send(
        std::move(request),
        [answer](const Json& reply) {
            if (!reply["token"].IsString()) return answer(nullptr, {"BadAnswer", "The web shop gave no token"});
            // A local copy, because the answer takes a pointer that must stay valid until the last
            // waiting callback has run.
            const std::string token = reply["token"].AsString();
            answer(&token, {});
        },
        [answer](const XsollaError& error) { answer(nullptr, error); });
}

void WebShopClient::RenewTokenWhenDue() {
    if (_renewing || _nextRenewal > _clock.Now()) return;
    // The token is delivered through keepToken, so nothing is left for the callbacks to do. The
    // first must still be callable, since RenewToken's answer calls it without a check.
    RenewToken([](const std::string&) {}, [](const XsollaError&) {});
}

void WebShopClient::SignIn(const std::string& username, const std::string& password,
                           std::function<void(const TokenResponse&)> onToken,
                           std::function<void(const XsollaError&)> onError) {
    const Json body = Json::Object{{"email", username}, {"password", password}};
    Call(
        "POST", "/webshop/login", "", body.Text(),
        [onToken = std::move(onToken), onError](const Json& answer) {
            if (!answer["token"].IsString()) return onError({"BadAnswer", "The web shop gave no token"});
            onToken({answer["token"].AsString()});
        },
        onError);
}

void WebShopClient::PurchaseItem(const std::string& projectId, const std::string& sku, const std::string& userToken,
                                 std::function<void(const PurchaseData&)> onSuccess,
                                 std::function<void(const XsollaError&)> onError) {
    const Json body = Json::Object{{"projectId", projectId}, {"sku", sku}};
    // Shared, because the order may be tried twice and the callbacks of either attempt need the
    // same success function.
    auto success = std::make_shared<std::function<void(const PurchaseData&)>>(std::move(onSuccess));
    if (!userToken.empty()) return OpenOrder(body.Text(), userToken, false, std::move(success), std::move(onError));
    // Passing true for renewed marks the token as fresh, so a refusal is reported instead of
    // leading to another renewal.
    RenewToken([this, body = body.Text(), success,
                onError](const std::string& token) { OpenOrder(body, token, true, success, onError); },
               onError);
}

// Tries once with the given token and at most once more with a new one. A stale token, for
// example, is refused with renewed false, RenewToken fetches another, and the second call has
// renewed true, so a second refusal ends in onError.
void WebShopClient::OpenOrder(const std::string& body, const std::string& token, bool renewed,
                              std::shared_ptr<std::function<void(const PurchaseData&)>> onSuccess,
                              OnError onError) {
    Call(
        "POST", "/webshop/orders", token, body,
        [onSuccess, onError](const Json& answer) {
            if (!answer["orderId"].IsInteger() || !answer["token"].IsString())
                return onError({"BadAnswer", "The web shop opened no order"});
            (*onSuccess)({static_cast<int>(answer["orderId"].AsInteger()), answer["token"].AsString()});
        },
        [this, body, renewed, onSuccess, onError](const XsollaError& error) {
            const bool refused = error.code == "InvalidToken" || error.code == "NotAuthenticated";
            if (!refused || renewed) return onError(error);
            RenewToken([this, body, onSuccess,
                        onError](const std::string& token) { OpenOrder(body, token, true, onSuccess, onError); },
                       onError);
        });
}

void WebShopClient::TrackOrder(const std::string&, int orderId, std::function<void()> onDone,
                               std::function<void(const XsollaError&)> onError) {
    // An order already tracked keeps its poll time and any question in flight; only its callbacks
    // change. A new one is due at once, so the next Poll that has a token asks after it.
    Tracking* tracking = Find(orderId);
    if (!tracking) tracking = &_tracked.emplace_back(Tracking{.orderId = orderId, .nextPoll = _clock.Now()});
    tracking->onDone = std::move(onDone);
    tracking->onError = std::move(onError);
}

void WebShopClient::OpenPurchaseUi(const PurchaseData& purchase, bool, std::function<void()>) {
    onOpenPurchaseUi.Raise(purchase);
}

void WebShopClient::Answer(const std::string& paymentToken, PaymentAnswer answer,
                           std::function<void(const std::string& status)> onAnswered,
                           std::function<void(const XsollaError&)> onError) {
    const std::string path =
        "/webshop/pay/" + paymentToken + "/" + std::string(AnswerPath[static_cast<int>(answer)]);
    Call(
        "POST", path, "", "",
        [onAnswered = std::move(onAnswered), onError](const Json& reply) {
            if (!reply["status"].IsString()) return onError({"BadAnswer", "The web shop gave no status"});
            onAnswered(reply["status"].AsString());
        },
        onError);
}

// Without a user token no order is asked after, and a renewal is started only if some order needs
// it. Orders keep their due times meanwhile, so they are asked after as soon as a token is there.
void WebShopClient::Poll() {
    const std::int64_t now = _clock.Now();
    const std::string token = _settings.userToken ? _settings.userToken() : std::string();
    if (token.empty()) {
        if (!_tracked.empty()) RenewTokenWhenDue();
        return;
    }
    for (Tracking& tracking : _tracked) {
        // The asking flag holds an order to one request at a time, however long the reply takes.
        // With the default interval, a reply at 10000 makes the order due again at 13000.
        if (tracking.asking || tracking.nextPoll > now) continue;
        tracking.asking = true;
        HttpRequest request{.method = "GET",
                            .url = _settings.url + "/webshop/orders/" + std::to_string(tracking.orderId)};
        request.headers["Authorization"] = "Bearer " + token;
        // Binds the order's id, not a pointer to its entry, because the list may grow or shrink
        // before the reply comes.
        _http.Send(std::move(request), std::bind_front(&WebShopClient::OnOrderStatus, this, tracking.orderId));
    }
}

void WebShopClient::OnOrderStatus(int orderId, const HttpResponse& response) {
    Tracking* tracking = Find(orderId);
    if (!tracking) return;
    tracking->asking = false;
    // Counted from the reply rather than the question, so a slow server is asked less often.
    tracking->nextPoll = _clock.Now() + _settings.pollInterval.count();
    // A 401 also counts as passing, so the order stays on the list and is asked after again, with
    // whatever token userToken gives by then.
    if (response.failure.empty() && response.status == 401) RenewTokenWhenDue();
    if (IsPassing(response)) return;

    std::string status;
    try {
        if (response.status == 200) status = Json::Parse(response.body)["status"].AsString();
    } catch (const JsonError&) {
        status.clear();
    }
    // A paid order is not finished yet: it stays tracked until the server reports it done.
    if (status == "new" || status == "paid") return;

    // The callbacks may track orders anew, so they run once the order is off the list.
    const Tracking ended = std::move(*tracking);
    // Erasing invalidates the tracking pointer, so from here on only the moved-out copy is used.
    std::erase_if(_tracked, [&](const Tracking& other) { return other.orderId == orderId; });
    onOrderEnded.Raise(orderId);
    if (status == "done") {
        if (ended.onDone) ended.onDone();
    } else if (ended.onError) {
        ended.onError(status == "canceled" ? XsollaError{"OrderCanceled", "The order was cancelled"}
                      : status.empty()     ? ErrorOf(response)
                                           : XsollaError{"UnknownStatus", "The order's status is " + status});
    }
}

WebShopClient::Tracking* WebShopClient::Find(int orderId) {
    const auto found = std::ranges::find(_tracked, orderId, &Tracking::orderId);
    return found == _tracked.end() ? nullptr : &*found;
}

}  // namespace quellmor

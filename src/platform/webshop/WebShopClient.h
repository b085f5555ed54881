#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/net/HttpClient.h"
#include "platform/webshop/WebShopPayments.h"
#include "platform/webshop/XsollaLogin.h"
#include "platform/webshop/XsollaStore.h"

namespace quellmor {

class Json;

struct WebShopClientSettings {
    /// The server, such as "http://127.0.0.1:8080".
    std::string url;
    /// The signed-in player's web-shop token as it stands now; empty while there is none.
    std::function<std::string()> userToken;
    /// The account's session ticket, which the server trades for a web-shop token whenever there is none or the
    /// one there is was refused; and where such a token is kept.
    std::function<std::string()> sessionTicket;
    std::function<void(const std::string& token)> keepToken;
    std::chrono::milliseconds pollInterval = std::chrono::seconds(3);
};

/// The server's web shop over HTTP: its login, its orders and the answers of the payment window. Tracked orders
/// are asked after every few seconds of the game's clock, from `Poll`; a lost answer or a server that is down
/// only delays the next question. Without a web-shop token, or with one the server refuses, the client gets one
/// for the account's session ticket and carries on.
class WebShopClient final : public XsollaStore, public XsollaLogin, public WebShopPayments {
public:
    WebShopClient(ReplyQueue replies, const Clock& clock, WebShopClientSettings settings);

    void SignIn(const std::string& username, const std::string& password,
                std::function<void(const TokenResponse&)> onToken,
                std::function<void(const XsollaError&)> onError) override;
    void PurchaseItem(const std::string& projectId, const std::string& sku, const std::string& userToken,
                      std::function<void(const PurchaseData&)> onSuccess,
                      std::function<void(const XsollaError&)> onError) override;
    void TrackOrder(const std::string& projectId, int orderId, std::function<void()> onDone,
                    std::function<void(const XsollaError&)> onError) override;
    /// Raises `onOpenPurchaseUi`; the game's window stands in for the browser either way.
    void OpenPurchaseUi(const PurchaseData& purchase, bool forcePlatformBrowser,
                        std::function<void()> onRestrictedPaymentMethod) override;
    void Answer(const std::string& paymentToken, PaymentAnswer answer,
                std::function<void(const std::string& status)> onAnswered,
                std::function<void(const XsollaError&)> onError) override;

    /// Asks after the tracked orders that are due. The scene calls it every frame.
    void Poll();
    std::size_t TrackedOrders() const { return _tracked.size(); }

private:
    struct Tracking {
        int orderId = 0;
        std::function<void()> onDone;
        std::function<void(const XsollaError&)> onError;
        std::int64_t nextPoll = 0;
        bool asking = false;
    };
    using OnJson = std::function<void(const Json&)>;
    using OnError = std::function<void(const XsollaError&)>;

    /// Asks for a token for the session ticket; answers wait for one question in flight.
    void RenewToken(std::function<void(const std::string& token)> onToken, OnError onError);
    void RenewTokenWhenDue();
    void OpenOrder(const std::string& body, const std::string& token, bool renewed,
                   std::shared_ptr<std::function<void(const PurchaseData&)>> onSuccess, OnError onError);
    void Send(HttpRequest request, OnJson onAnswer, OnError onError);
    void Call(std::string method, const std::string& path, const std::string& token, std::string body,
              OnJson onAnswer, std::function<void(const XsollaError&)> onError);
    void OnOrderStatus(int orderId, const HttpResponse& response);
    Tracking* Find(int orderId);

    const Clock& _clock;
    WebShopClientSettings _settings;
    std::vector<Tracking> _tracked;
    std::vector<std::pair<std::function<void(const std::string&)>, OnError>> _awaitingToken;
    bool _renewing = false;
    std::int64_t _nextRenewal = 0;
    HttpClient _http;
};

}  // namespace quellmor

#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "platform/accounts/PlayFab.h"
#include "platform/net/HttpClient.h"

namespace quellmor {

struct PlayFabSettings {
    /// Such as "https://play.example.org".
    std::string url;
    std::string titleId = "quellmor";
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
};

/// The account service over HTTP. It sends one call at a time, so that when a ticket has expired it can sign in
/// again the way the player did and repeat the call before any later one goes out.
class PlayFabClient final : public PlayFab {
public:
    PlayFabClient(ReplyQueue replies, PlayFabSettings settings);

    std::string PlayFabId() const override;
    std::string SessionTicket() const override;
    void ForgetAllCredentials() override;

private:
    struct Message {
        std::string_view route;
        std::string body;
    };
    struct Session {
        std::string playFabId;
        std::string ticket;
        Message signInAgain;
        /// Trying a password that was changed over and over would lock its owner out.
        bool ended = false;
    };
    struct Answer;
    struct Pending {
        Message message;
        /// Who was signed in when the call was made.
        std::shared_ptr<Session> session;
        std::chrono::steady_clock::time_point deadline;
        /// Reads the answer's data, or throws a JsonError; returns what hands the result to the caller.
        std::function<std::function<void()>(const Json& data)> read;
        std::function<void(const PlayFabError&)> onError;
        bool renewed = false;
    };

    void Send(AnyPlayFabCall call) override;
    template <class Request>
    void Enqueue(PlayFabCall<Request> call);

    void SendFirst();
    void Transmit(const Message& message, const std::string& ticket, void (PlayFabClient::*onAnswer)(Answer));
    void OnAnswer(Answer answer);
    void OnSignedInAgain(Answer answer);
    void Finish(Answer answer);

    PlayFabSettings _settings;
    std::shared_ptr<Session> _session;
    /// Tells a login that was overtaken by a sign-out from one that still counts.
    int _signOuts = 0;
    /// The first is on its way.
    std::deque<Pending> _pending;
    HttpClient _http;
};

}  // namespace quellmor

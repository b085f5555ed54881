#include "platform/accounts/PlayFabClient.h"

#include <optional>

#include "platform/json/Records.h"

namespace quellmor {
namespace {

using Code = PlayFabErrorCode;

/// The login that leads back to the same account and can never create another.
template <class Login>
Login Repeatable(Login login) {
    if constexpr (requires { login.CreateAccount; }) login.CreateAccount = false;
    return login;
}

LoginWithEmailAddressRequest Repeatable(const RegisterPlayFabUserRequest& registration) {
    return {.Email = registration.Email, .Password = registration.Password, .TitleId = registration.TitleId};
}

bool IsTicketRefusal(Code code) {
    return code == Code::NotAuthenticated || code == Code::InvalidSessionTicket;
}

}  // namespace

/// A response taken out of its envelope.
struct PlayFabClient::Answer {
    static Answer Unreachable(Code code, std::string message) {
        return {.error = PlayFabError{code, std::move(message)}, .unreachable = true};
    }

    static Answer SessionEnded() {
        return Unreachable(Code::NotAuthenticated, "The ticket was refused and signing in again did not help");
    }

    static Answer From(const HttpResponse& response) {
        if (!response.failure.empty()) return Unreachable(Code::ConnectionError, response.failure);
        try {
            const Json envelope = Json::Parse(response.body);
            if (response.status == 200) return FromData(envelope["data"]);

            const auto code = static_cast<Code>(FromJson<int>(envelope["errorCode"]));
            return {.error = PlayFabError{NameOf(code).empty() ? Code::Unknown : code,
                                          envelope["errorMessage"].AsString()},
                    .unreachable = response.status >= 500};
        } catch (const JsonError&) {
            return Unreachable(response.status == 200 ? Code::JsonParseError : Code::ServiceUnavailable,
                               fmt::format("An answer with status {} is not the service's", response.status));
        }
    }

    /// A hosted trusted function reports its failure inside a successful call.
    static Answer FromData(const Json& data) {
        if (!data.IsObject()) throw JsonError("expected an object");
        if (data["Error"].IsNull()) return {.data = data};
        return {.error = PlayFabError{Code::Unknown, data["Error"]["Message"].AsString()}};
    }

    Json data;
    std::optional<PlayFabError> error;
    bool unreachable = false;
};

PlayFabClient::PlayFabClient(ReplyQueue replies, PlayFabSettings settings)
    : _settings(std::move(settings)), _http(std::move(replies)) {
    while (_settings.url.ends_with('/')) _settings.url.pop_back();
}

std::string PlayFabClient::PlayFabId() const {
    return _session ? _session->playFabId : std::string();
}

std::string PlayFabClient::SessionTicket() const {
    return _session ? _session->ticket : std::string();
}

void PlayFabClient::ForgetAllCredentials() {
    _session.reset();
    ++_signOuts;
}

void PlayFabClient::Send(AnyPlayFabCall call) {
    std::visit([this](auto& typed) { Enqueue(std::move(typed)); }, call);
    if (_pending.size() == 1) SendFirst();
}

template <class Request>
void PlayFabClient::Enqueue(PlayFabCall<Request> call) {
    using Result = typename Request::Result;
    Request& request = call.request;
    Pending pending{.deadline = std::chrono::steady_clock::now() + _settings.timeout,
                    .onError = std::move(call.onError)};

    // The requests that name the title are those that need no ticket.
    if constexpr (requires { request.TitleId; }) {
        request.TitleId = _settings.titleId;
    } else {
        pending.session = _session;
    }

    if constexpr (TrustedRequest<Request>) {
        pending.message = {TrustedFunctionCall::Route,
                           ToJsonText(TrustedFunctionCall{std::string(Request::Function), ToJson(request)})};
    } else {
        pending.message = {Request::Route, ToJsonText(request)};
    }

    std::function<void(const Result&)> updateSession = [](const Result&) {};
    if constexpr (std::same_as<Result, LoginResult>) {
        updateSession = [this, signOuts = _signOuts, again = Repeatable(request)](const LoginResult& login) {
            if (login.PlayFabId.empty() || login.SessionTicket.empty()) throw JsonError("the login has no ticket");
            if (signOuts != _signOuts) return;
            _session = std::make_shared<Session>(
                Session{login.PlayFabId, login.SessionTicket, {again.Route, ToJsonText(again)}});
        };
    } else if constexpr (std::same_as<Request, DeletePlayerRequest>) {
        updateSession = [this, deleted = _session](const Result&) {
            if (_session == deleted) _session.reset();
        };
    }

    pending.read = [updateSession, onResult = std::move(call.onResult)](const Json& data) {
        Result result = FromJson<Result>(data);
        updateSession(result);
        return std::bind_front(onResult, std::move(result));
    };
    _pending.push_back(std::move(pending));
}

void PlayFabClient::SendFirst() {
    const Pending& first = _pending.front();
    Transmit(first.message, first.session ? first.session->ticket : std::string(), &PlayFabClient::OnAnswer);
}

void PlayFabClient::Transmit(const Message& message, const std::string& ticket,
                             void (PlayFabClient::*onAnswer)(Answer)) {
    HttpRequest request{.url = _settings.url + std::string(message.route),
                        .headers = {{"Content-Type", "application/json"}},
                        .body = message.body,
                        .deadline = _pending.front().deadline};
    if (!ticket.empty()) request.headers.emplace("X-Authorization", ticket);
    _http.Send(std::move(request),
               [this, onAnswer](const HttpResponse& response) { (this->*onAnswer)(Answer::From(response)); });
}

void PlayFabClient::OnAnswer(Answer answer) {
    Pending& first = _pending.front();
    const bool expired = first.session && answer.error && IsTicketRefusal(answer.error->code);
    if (!expired) return Finish(std::move(answer));
    if (first.session->ended || std::exchange(first.renewed, true)) return Finish(Answer::SessionEnded());
    Transmit(first.session->signInAgain, {}, &PlayFabClient::OnSignedInAgain);
}

void PlayFabClient::OnSignedInAgain(Answer answer) {
    if (answer.error && answer.error->code == Code::FailedLoginAttemptRateLimitExceeded) answer.unreachable = true;
    if (answer.unreachable) return Finish(std::move(answer));

    // The device id or the address may have passed to a new account since the old one was deleted.
    Session& session = *_pending.front().session;
    const Json& ticket = answer.data["SessionTicket"];
    session.ended = answer.data["PlayFabId"] != Json(session.playFabId) || !ticket.IsString();
    if (session.ended) return Finish(Answer::SessionEnded());

    session.ticket = ticket.AsString();
    SendFirst();
}

void PlayFabClient::Finish(Answer answer) {
    const Pending finished = std::move(_pending.front());
    _pending.pop_front();
    if (!_pending.empty()) SendFirst();

    std::function<void()> deliver;
    try {
        if (!answer.error) deliver = finished.read(answer.data);
    } catch (const JsonError& error) {
        answer = Answer::Unreachable(Code::JsonParseError, error.what());
    }
    if (deliver) return deliver();

    if (answer.unreachable) onUnreachable.RaiseIsolated();
    finished.onError(*answer.error);
}

}  // namespace quellmor

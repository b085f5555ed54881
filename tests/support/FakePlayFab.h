/*
 * Lets a test play the account server: the calls of the game pile up in one list, in the order
 * sent, and get no reply until the test calls Answer or Fail. Both go through Take, which picks
 * the oldest call of the asked type, whatever other kinds were sent before it. The callback runs
 * inside Answer or Fail, before they return.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/accounts/PlayFab.h"

namespace quellmor {

/// An account service that keeps each call until the test answers it.
class FakePlayFab final : public PlayFab {
public:
    std::string playerId = "PLAYER1";

    template <class Request>
    int Waiting() const {
        return static_cast<int>(std::ranges::count_if(_calls, Is<Request>));
    }

    /// Answers the oldest waiting call of that kind, and returns what it asked.
    template <class Request>
    Request Answer(const typename Request::Result& result = {}) {
        // The call has left the list before its callback runs, so a callback may send another call
        // of the same kind, which then waits for its own answer.
        PlayFabCall<Request> call = Take<Request>();
        call.onResult(result);
        return call.request;
    }

    template <class Request>
    Request Fail(PlayFabErrorCode code = PlayFabErrorCode::ConnectionError) {
        PlayFabCall<Request> call = Take<Request>();
        call.onError({code, "refused by the test"});
        return call.request;
    }

    std::string PlayFabId() const override { return playerId; }
    void ForgetAllCredentials() override { playerId.clear(); }

private:
    void Send(AnyPlayFabCall call) override { _calls.push_back(std::move(call)); }

    template <class Request>
    static bool Is(const AnyPlayFabCall& call) {
        return std::holds_alternative<PlayFabCall<Request>>(call);
    }

    template <class Request>
    PlayFabCall<Request> Take() {
        const auto oldest = std::ranges::find_if(_calls, Is<Request>);
        // Also thrown for a call that was already answered, since each one can be taken once.
        if (oldest == _calls.end()) throw std::logic_error("No such call is waiting");
        auto call = std::get<PlayFabCall<Request>>(std::move(*oldest));
        _calls.erase(oldest);
        return call;
    }

    std::vector<AnyPlayFabCall> _calls;
};

}  // namespace quellmor

#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/base/Event.h"

namespace quellmor {

class PlayFab;
struct GameState;
struct Services;

/// An entry of the account's user data that is written together with the state.
struct StringEntry {
    std::string key;
    std::string value;
};

/// Decides when and where the player state is written: on the device for an account without an e-mail
/// address, otherwise in the account's user data. Requests only mark a save as pending, and it stays so until
/// a write succeeds. Nothing is written before Start or after Stop.
class SaveLoop final : public Tracked {
public:
    using Done = std::function<void(bool saved)>;

    /// onWriting is raised before each write, once the state has its new updateTime.
    SaveLoop(GameState& state, PlayFab& playFab, const Services& services, const Event<>& onWriting)
        : _state(state), _playFab(playFab), _services(services), _onWriting(onWriting) {}

    void Start();
    /// For good; the answers to writes in flight no longer touch the state either.
    void Stop() { _phase = Phase::Stopped; }

    void Request() { _pending = true; }
    /// The entry goes out with every online write from now on.
    void SetExtraData(StringEntry entry);
    bool Pending() const { return _pending; }

    /// Writes what is pending, unless the last online write is still unanswered.
    void Check();
    /// Writes now, pending or not. The account service takes calls in order, so an older write that is still in
    /// flight cannot overwrite this one.
    void Flush();
    /// Writes to the account now, whichever kind it is.
    void WriteToAccount(Done done);

private:
    enum class Phase { Loading, Playing, Stopped };

    bool MayWrite() const;
    std::string Snapshot();
    void WriteLocally();
    void WriteOnline(Done done);

    GameState& _state;
    PlayFab& _playFab;
    const Services& _services;
    const Event<>& _onWriting;
    std::map<std::string, std::string> _extraDataMap;
    Phase _phase = Phase::Loading;
    bool _pending = false;
    int _writesInFlight = 0;
};

}  // namespace quellmor

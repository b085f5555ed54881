#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/base/Event.h"

namespace quellmor {

class PlayFab;
struct GameState;
struct UpdateUserDataRequest;
struct Services;

/// An entry of the account's user data that is written together with the state.
struct StringEntry {
    std::string key;
    std::string value;
};

/// Decides when and where the player state is written: on the device for an account without an e-mail
/// address, otherwise in the account's user data. Requests only mark a save as pending, and it stays so until
/// a write succeeds. Nothing is written before Start or after Stop.
///
/// Extra entries live in the account, so they go there for every kind of player. Others write them too (the
/// operator adds batches to "GrantItems"): each goes out until one write of it succeeds and never again, so that
/// a later save cannot overwrite what was added meanwhile.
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
    /// Writes the entry with the state now, or as soon as the game may write.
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
    bool WriteLocally();
    void WriteOnline(Done done);
    /// Only the extra entries, for an account whose state stays on the device.
    void WriteExtraData();
    void Send(UpdateUserDataRequest request, bool withState, Done done);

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

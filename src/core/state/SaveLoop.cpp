#include "core/state/SaveLoop.h"

#include "core/state/GameState.h"
#include "core/text/Blank.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Clock.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Services.h"

namespace quellmor {

void SaveLoop::Start() {
    if (_phase == Phase::Loading) _phase = Phase::Playing;
}

void SaveLoop::SetExtraData(StringEntry entry) {
    _extraDataMap[std::move(entry.key)] = std::move(entry.value);
    // While it waits, whatever the operator writes to the same entry would be overwritten; so it goes at once.
    _pending = true;
    Flush();
}

void SaveLoop::Check() {
    if (_pending && _writesInFlight == 0) Flush();
}

void SaveLoop::Flush() {
    if (!MayWrite()) return;
    _pending = false;
    if (Utils::IsEmpty(_state.linkedEmail)) {
        // What an entry marks as received must be on the device before the account hears of it.
        if (WriteLocally() && !_extraDataMap.empty()) WriteExtraData();
    } else {
        WriteOnline([](bool) {});
    }
}

void SaveLoop::WriteToAccount(Done done) {
    if (MayWrite()) {
        WriteOnline(std::move(done));
    } else {
        done(false);
    }
}

bool SaveLoop::MayWrite() const {
    // A state without a hero has been reset, and must never replace a real one.
    return _phase == Phase::Playing && _state.playerClass != PlayerClass::None;
}

std::string SaveLoop::Snapshot() {
    _state.updateTime = _services.clock.Now();
    _onWriting.RaiseIsolated();
    return _state.AsDto().Text();
}

bool SaveLoop::WriteLocally() {
    _services.preferences.SetString(GameStateDto::Key, Snapshot());
    if (!_services.preferences.Save()) {
        _pending = true;
        return false;
    }
    Log::Info("[OfflineGameService] Data saved locally");
    return true;
}

void SaveLoop::WriteOnline(Done done) {
    Send({.Data = {{std::string(GameStateDto::Key), Snapshot()}}}, true, std::move(done));
}

void SaveLoop::WriteExtraData() {
    Send({}, false, [](bool) {});
}

void SaveLoop::Send(UpdateUserDataRequest request, bool withState, Done done) {
    for (const auto& [key, value] : _extraDataMap) request.Data[key] = value;

    const auto onResult = [this, withState, done,
                           sent = _extraDataMap](const UpdateUserDataRequest::Result& result) {
        --_writesInFlight;
        // An entry that was set again meanwhile still has to go out.
        for (const auto& [key, value] : sent) {
            const auto entry = _extraDataMap.find(key);
            if (entry != _extraDataMap.end() && entry->second == value) _extraDataMap.erase(entry);
        }
        if (!withState) {
            Log::Info("[OfflineGameService] Extra data saved");
        } else {
            if (MayWrite()) _state.dataVersion = result.DataVersion;
            Log::Info("[OfflineGameService] Data saved");
        }
        done(true);
    };
    const auto onError = [this, done](const PlayFabError& error) {
        --_writesInFlight;
        _pending = true;
        Log::Warning("[OfflineGameService] Error={0} Message={1}", NameOf(error.code), error.message);
        done(false);
    };
    _playFab.Call(std::move(request), TiedTo(*this, onResult), TiedTo(*this, onError));
    ++_writesInFlight;
}

}  // namespace quellmor

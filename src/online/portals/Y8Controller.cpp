/*
 * Turns a portal visitor into a player identity: waits for the portal, logs the visitor in, takes
 * the nickname, then raises onIdentified with the portal id and a device id kept in the portal's
 * data.
 */
#include "online/portals/Y8Controller.h"

#include "core/state/GameState.h"
#include "core/text/Blank.h"
#include "online/Const.h"
#include "platform/base/Random.h"
#include "platform/json/Records.h"

namespace quellmor {

using Entry = Y8Portal::Entry;

// Looks once per frame, after at least one frame, and has no time limit: until the portal is
// ready, no login starts.
Routine Y8Controller::InitY8() {
    do {
        co_await EndOfFrame;
    } while (!_portal.IsReady());
    ProcessLogin(Entry::AutomaticLogin);
}

void Y8Controller::ProcessLogin(Entry entry) {
    _portal.Enter(entry, TiedTo(*this, [this, entry](bool success, const Y8Authorisation& visitor) {
                      if (entry == Entry::Registration) {
                          Log::Info("Registration response: IsSuccess={0} Data={1}", success, ToJsonText(visitor));
                      } else if (!success) {
                          // A failed AutomaticLogin leads to Login, and a failed Login to
                          // Registration. Registration is not repeated, which ends the chain.
                          return ProcessLogin(entry == Entry::AutomaticLogin ? Entry::Login : Entry::Registration);
                      }
                      _gameState.characterName = visitor.nickname;
                      GetY8DeviceId(visitor.pid);
                  }));
}

void Y8Controller::GetY8DeviceId(const std::string& pid) {
    _portal.GetData(Const::PlayFabDeviceId, TiedTo(*this, [this, pid](std::string deviceId) {
                        // With no id stored, a new one is drawn and written back, so the visitor's
                        // next login finds the same id.
                        if (Utils::IsEmpty(deviceId)) {
                            deviceId = GetRandom().NextUuid();
                            _portal.SetData(Const::PlayFabDeviceId, deviceId);
                        }
                        onIdentified.Raise("Y8[" + pid + "]:" + deviceId);
                    }));
}

void Y8Controller::OnDeleteData() {
    _portal.ClearData(Const::PlayFabDeviceId);
}

}  // namespace quellmor

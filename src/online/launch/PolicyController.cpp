/*
 * Opens the consent popup on creation unless the stored preference equals 1. Accepting saves that
 * 1 before closing, so later launches do not ask; declining requests a quit and stores nothing, so
 * the next launch asks again.
 */
#include "online/launch/PolicyController.h"

#include "online/Const.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Engine.h"

namespace quellmor {

void PolicyController::OnCreate() {
    if (!IsAccepted()) Open();
}

bool PolicyController::IsAccepted() const {
    return GetEngine().services.preferences.GetInt(Const::PrivacyAccepted) == 1;
}

void PolicyController::AcceptPrivacy() {
    Preferences& preferences = GetEngine().services.preferences;
    preferences.SetInt(Const::PrivacyAccepted, 1);
    preferences.Save();
    Close();
}

void PolicyController::DeclinePrivacy() {
    GetEngine().RequestQuit();
}

}  // namespace quellmor

/*
 * Turns the account service's unreachable event into a localized error, held back for repeats
 * without new input.
 */
#include "online/ConnectionNotice.h"

#include "core/rules/OfflineGameService.h"
#include "platform/accounts/PlayFab.h"
#include "platform/engine/Engine.h"
#include "platform/ui/input/InputRouter.h"

namespace quellmor {
namespace {

constexpr double SecondsBetweenReminders = 60;

}  // namespace

void ConnectionNotice::OnCreate() {
    OfflineGameService::Instance(*this).playFab.onUnreachable.Add(*this, &ConnectionNotice::OnUnreachable);
}

void ConnectionNotice::OnUnreachable() {
    const double now = GetEngine().time.real;
    // An empty _shownAt compares below every time, so the first failure counts as acted on and the
    // next line never dereferences an empty value.
    const bool playerActed = _shownAt <= InputRouter::Of(GetScene()).LastInputTime();
    if (!playerActed && now < *_shownAt + SecondsBetweenReminders) return;

    _shownAt = now;
    const auto& rules = OfflineGameService::Instance(*this);
    rules.PublishError(rules.localization.GetLocalized("Errors.Connection"));
}

}  // namespace quellmor

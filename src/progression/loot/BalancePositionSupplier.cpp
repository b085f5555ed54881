/*
 * Resolves the screen objects that loot flies to: the owner of the balance display, that of its
 * gold view, or the menu item of the bag button.
 */
#include "progression/loot/BalancePositionSupplier.h"

#include "platform/engine/Scene.h"
#include "presentation/balance/BalanceController.h"

namespace quellmor {
namespace {

/// The one balance display, shared by every supplier of the scene.
struct FoundBalance {
    Handle<BalanceController> balance;
};

}  // namespace

BalanceController& BalancePositionSupplier::Balance() const {
    Handle<BalanceController>& found = GetScene().Local<FoundBalance>().balance;
    // Looked up on first use and again whenever the handle is empty; the handle belongs to the
    // scene, so other suppliers find it filled.
    if (!found) found = BalanceController::Instance(*this);
    return *found;
}

Object& BalancePositionSupplier::GetPosition() const {
    return Balance().Owner();
}

Object& GoldBalancePositionSupplier::GetPosition() const {
    return Balance().goldView->Owner();
}

Object& BagButtonTarget::Of(Scene& scene) {
    return *scene.Require<BagButtonTarget>().menuItem;
}

}  // namespace quellmor

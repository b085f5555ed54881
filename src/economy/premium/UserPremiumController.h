#pragma once

#include <array>
#include <string>

#include "core/shop/CatalogItemCollection.h"
#include "core/state/GameState.h"
#include "core/time/TimerSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// The premium status of the main screen, and the listener that lengthens premium when a purchase grants time.
/// It writes the end time itself; whoever raised the purchase asks for the save.
class UserPremiumController final : public TimerEntity {
public:
    UserPremiumController(GameState& state, Handle<Image> statusIcon, Handle<Label> statusTime)
        : gameState(state), icon(statusIcon), timeView(statusTime) {
        mode = Mode::Decrement;
    }

    GameState& gameState;
    Handle<Image> icon;
    Handle<Label> timeView;
    /// Without premium, then with it.
    std::array<std::string, 2> icons{"icons/premium-off", "icons/premium"};

    void OnGameItemPurchased(const GameStoreItem& item, bool publishRewards);
    void OnPremiumStateUpdate();
    void OnTimeChanged(float value);
    void OnGameLoaded() { OnPremiumStateUpdate(); }

    void OnCreate() override;

private:
    std::int64_t Remaining() const { return gameState.premium.endTimeMillis - Now(); }
};

}  // namespace quellmor

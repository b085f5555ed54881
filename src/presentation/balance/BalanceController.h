#pragma once

#include <cstdint>
#include <string>

#include "core/items/ItemTypes.h"
#include "core/util/Singleton.h"
#include "presentation/notifications/TextNotification.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

class OfflineGameService;
struct GameStoreItem;

/// The figure that drops from a counter when something is paid.
using ConsumeNotification = TextNotificationTemplate;

/// The gold and gem counters of the main screen. They blink to each new balance, show what is spent, and flash
/// when the player cannot pay. Gem packs from the shop are paid out here too.
class BalanceController final : public Singleton<BalanceController> {
public:
    std::string goldConsumeClipName = "GoldSpend";
    std::string gemConsumeClipName = "GemSpend";
    std::string insufficientBalanceError = "Errors.Balance.InsufficientFunds";
    Handle<Label> goldView;
    Handle<Label> gemView;
    Handle<GameAnimator> gameAnimator;
    ConsumeNotification goldConsumeNotification;
    ConsumeNotification gemConsumeNotification;

    /// The gems of a pack are on the balance, and the rewards popup is to show them.
    Event<std::int64_t, Quality> onGemPackGranted;

    void UpdateView() const;
    void OnGoldAwarded() const;
    void OnGemAwarded() const;
    void OnGoldConsumed(std::int64_t amount) const;
    void OnGemConsumed(std::int64_t amount) const;
    void OnInsufficientGoldError() { OnInsufficientBalanceError(GameCurrency::Gold); }
    void OnInsufficientGemError() { OnInsufficientBalanceError(GameCurrency::Gem); }
    void OnInsufficientBalanceError(GameCurrency currency);
    void OnGameItemPurchased(const GameStoreItem& item, bool publishRewards) const;

    void OnCreate() override;

private:
    OfflineGameService& Rules() const;
    void OnBalanceAwarded(std::int64_t balance, Label& view) const;
    void ShowSpending(const ConsumeNotification& notification, const std::string& clipName,
                      std::int64_t amount) const;

    AnimationPtr _insufficientGoldAnimation;
    AnimationPtr _insufficientGemAnimation;
    Color _balanceColor;
};

}  // namespace quellmor

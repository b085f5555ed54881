/*
 * Pays bought arena points into the shared game state and shows them in the popup. Both purchase
 * events end in Grant, which changes the state first and then asks for one rewards row. The popup
 * reads the state only as it opens. The description panel hangs on a single timeout routine, whose
 * id tells which routine to stop when the panel is shown again or hidden.
 */
#include "economy/emblems/EmblemScoreController.h"

#include "core/events/EventHubs.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/NumberText.h"
#include "economy/rewards/RewardsController.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Object.h"

namespace quellmor {

void EmblemScoreController::OnPopupOpen() {
    HideDescription();
    if (currentValueView)
        currentValueView->SetText(Utils::Normalize(static_cast<float>(gameState.arenaEmblemPoints)));
    const OfflineGameService& rules = OfflineGameService::Instance(*this);
    if (descriptionView)
        descriptionView->SetArgs(
            {FormatText("{0}", {rules.gameConfiguration.duelConfiguration.emblemPointsMultiplier}),
             FormatText("{0}", {rules.GetPvpDamageMultiplier()})});
}

void EmblemScoreController::ShowDescription() {
    // The earlier timeout has to stop first, or it would close the panel early: with a timeout of
    // 3 seconds, taps at 0 and 2 keep it open until 5, not 3.
    StopRoutine(_descriptionTimeout);
    _descriptionTimeout = StartRoutine(CloseDescription(descriptionTimeout));
    if (descriptionPanel) descriptionPanel->SetActive(true);
}

Routine EmblemScoreController::CloseDescription(double seconds) {
    co_await RealSeconds(seconds);
    // Forgets the id before hiding, since HideDescription would otherwise stop the very routine
    // that is calling it.
    _descriptionTimeout = RoutineId::None;
    HideDescription();
}

void EmblemScoreController::HideDescription() {
    StopRoutine(std::exchange(_descriptionTimeout, RoutineId::None));
    if (descriptionPanel) descriptionPanel->SetActive(false);
}

void EmblemScoreController::OnDisable() {
    HideDescription();
}

void EmblemScoreController::OnGameItemPurchased(const GameStoreItem& item, bool publishRewards) {
    Grant({&item}, publishRewards);
}

void EmblemScoreController::OnGameItemsPurchased(const std::vector<GameStoreItem>& items, bool publishRewards) {
    // The pointers lead into the caller's list, which is enough because Grant is done with them
    // when it returns.
    std::vector<const GameStoreItem*> all;
    for (const GameStoreItem& item : items) all.push_back(&item);
    Grant(all, publishRewards);
}

// Each grant drops its own fraction, while the popup shows the sum of the values: two halves add nothing and
// show 1.
void EmblemScoreController::Grant(const std::vector<const GameStoreItem*>& items, bool publishRewards) {
    float sum = 0;
    Quality quality{};
    for (const GameStoreItem* item : items) {
        for (const GrantItem& grant : item->grantItems) {
            if (grant.type != GrantItemType::ArenaPoints) continue;
            gameState.arenaEmblemPoints =
                SaturatingAdd(gameState.arenaEmblemPoints, Saturate<std::int64_t>(grant.value));
            // One row has one quality, so the last arena-point grant decides it.
            quality = grant.quality;
            sum += grant.value;
        }
    }
    if (sum > 0 && publishRewards) RewardsController::AwardEmblemPoints(GetScene(), sum, quality, {});
}

EmblemScoreController& AddEmblemScore(Object& parent, GameState& state) {
    auto& emblems = parent.AddChild("emblem score").Add<EmblemScoreController>(state);
    auto& purchases = ShopEventsListener::Instance(parent.GetScene());
    purchases.onItemPurchased.Add(emblems, &EmblemScoreController::OnGameItemPurchased);
    purchases.onItemsPurchased.Add(emblems, &EmblemScoreController::OnGameItemsPurchased);
    return emblems;
}

}  // namespace quellmor

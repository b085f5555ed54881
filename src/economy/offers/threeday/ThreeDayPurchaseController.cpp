/*
 * Carries the three-day purchase from launch to its end. Once the game is loaded it resumes a
 * running event, starts one, waits for the stage that starts it, or pays what is left and removes
 * its object. Purchases fill slots in the saved state, and the popup draws and claims those same
 * slots.
 */
#include "economy/offers/threeday/ThreeDayPurchaseController.h"

#include <utility>

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/time/TimeText.h"
#include "economy/offers/firsttopup/RealMoneyPurchase.h"
#include "economy/offers/threeday/ThreeDayPurchaseContext.h"
#include "platform/engine/Object.h"

namespace quellmor {

void ThreeDayPurchaseController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &ThreeDayPurchaseController::OnGameLoaded);
}

// An end time of zero means that the event never started, so it doesn't count as ended.
bool ThreeDayPurchaseController::IsEnded(const ThreeDayPurchase& threeDayPurchase) const {
    return threeDayPurchase.eventEndTime > 0 && threeDayPurchase.eventEndTime < Now();
}

void ThreeDayPurchaseController::OnGameLoaded() {
    const ThreeDayPurchase& threeDayPurchase = _rules.gameState.threeDayPurchase;
    const ThreeDayPurchaseContext context = ThreeDayPurchaseContext::Of(threeDayPurchase);
    // Claimed cards are counted, not filled ones: with three cards, two claimed and one available,
    // the event goes on so that the last can be claimed.
    if (!IsEnded(threeDayPurchase) && context.claimed.size() < Cards()) {
        if (threeDayPurchase.eventEndTime > 0) {
            // The saved end time stands. Going through OnStageCompleted here would grant the full
            // duration again at each launch.
            PurchaseEventsListener::Instance(*this).onItemPurchased.Add(
                *this, &ThreeDayPurchaseController::OnGameItemPurchased);
            EnableOfferView();
        } else if (_rules.gameState.stage >= startAtStage) {
            OnStageCompleted();
        } else {
            _stageListener = StageEventsListener::Instance(*this).onStageCompleted.Add(
                *this, &ThreeDayPurchaseController::OnStageCompleted);
        }
        return;
    }
    AwardUnclaimed();
    Owner().Destroy();
}

void ThreeDayPurchaseController::AwardUnclaimed() {
    // Drawing comes first: it pads the slots to the number of cards, may credit the first one, and
    // gives each card the index and rewards that the loop reads.
    threeDayPurchasePopup->UpdateView();
    std::vector<ThreeDayPurchaseData>& slots = _rules.gameState.threeDayPurchase.purchases;
    Items rewards;
    for (const Handle<ThreeDayPurchaseItemView>& card : threeDayPurchasePopup->dayPurchaseRewards) {
        ThreeDayPurchaseData& slot = slots.at(card->Index());
        if (slot.status != RewardStatus::Available) continue;
        slot.status = RewardStatus::Claimed;
        rewards.insert(rewards.end(), card->Rewards().begin(), card->Rewards().end());
        rewards.insert(rewards.end(), card->ExtraRewards().begin(), card->ExtraRewards().end());
    }
    if (rewards.empty()) return;
    // Items are awarded and saved before the window is asked for, so the rewards don't depend on
    // there being one.
    for (const ItemPtr& item : rewards) _rules.AwardItem(*item, false);
    _rules.SaveGameState();
    if (RewardsWindow* window = rewardsController.Get()) window->AwardItems(rewards, {});
}

void ThreeDayPurchaseController::OnStageCompleted() {
    if (_rules.gameState.stage < startAtStage) return;
    // Dropping the stage listener first keeps later stages from moving the end time.
    StageEventsListener::Instance(*this).onStageCompleted.Remove(std::exchange(_stageListener, ListenerId::None));
    PurchaseEventsListener::Instance(*this).onItemPurchased.Add(*this,
                                                                &ThreeDayPurchaseController::OnGameItemPurchased);
    // The end is saved as a point in time, so the hours the game is closed count too.
    _rules.gameState.threeDayPurchase.eventEndTime = Now() + eventDurationMillis;
    _rules.SaveGameState();
    EnableOfferView();
}

void ThreeDayPurchaseController::EnableOfferView() {
    const std::int64_t left = _rules.gameState.threeDayPurchase.eventEndTime - Now();
    // An event started with no time left would run without end.
    if (specialEventsController && left > 0)
        specialEventsController->StartEvent(SpecialEventType::ThreeDayTopUp, left);
}

void ThreeDayPurchaseController::OnGameItemPurchased(const GameStoreItem& item, bool) {
    ThreeDayPurchase& threeDayPurchase = _rules.gameState.threeDayPurchase;
    // Counted also once the end has passed: what such a purchase earns is paid at the next launch.
    if (!IsRealMoneyItem(item)) return;
    // The popup may not have been drawn yet, so the slots are padded and the early credit given
    // before the search.
    PrepareSlots(threeDayPurchase, Cards(), _rules.gameState.earlyPurchases,
                 _rules.gameConfiguration.catalogItemCollection);
    const std::int64_t now = Now();
    const std::string today = Utils::DayString(now);
    // With three cards and the first credited, a purchase on Monday passes that card, which has no
    // time, and fills the second. Another on Monday stops at the second, and one on Tuesday fills
    // the third.
    for (ThreeDayPurchaseData& slot : threeDayPurchase.purchases) {
        if (IsEmptySlot(slot)) {
            slot = {.itemId = item.id, .time = now, .status = RewardStatus::Available};
            _rules.SaveGameState();
            threeDayPurchasePopup->UpdateView();
            return;
        }
        // One purchase a UTC day counts.
        if (slot.time > 0 && Utils::DayString(slot.time) == today) return;
    }
    // No slot was free, so this purchase fills none. The save still matters when there is a single
    // card and PrepareSlots has just credited it.
    _rules.SaveGameState();
    threeDayPurchasePopup->UpdateView();
}

}  // namespace quellmor

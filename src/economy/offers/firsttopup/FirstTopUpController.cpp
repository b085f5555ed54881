/*
 * Takes the offer from None through Available to Claimed, a status kept in the game state. After
 * loading, the controller destroys itself if the offer is claimed, shows the offer if the stage is
 * reached, or else waits for the stage and notes an early real-money purchase. Once the offer
 * shows, the first such purchase, new or noted, makes the reward available. UpdateView creates the
 * reward items as it draws them, and OnClaimRewards pays those same items.
 */
#include "economy/offers/firsttopup/FirstTopUpController.h"

#include <utility>

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "economy/offers/firsttopup/RealMoneyPurchase.h"
#include "economy/offers/firsttopup/ShopAtRealMoney.h"
#include "economy/shop/ShopController.h"
#include "platform/engine/Object.h"
#include "progression/inventory/InventoryItemInfo.h"

namespace quellmor {
namespace {

// Empties the id as it removes the listener, so a repeated call passes None, and OnStageCompleted
// can tell from the id whether a listener is still on.
template <class... Args>
void Unsubscribe(Event<Args...>& event, ListenerId& listener) {
    event.Remove(std::exchange(listener, ListenerId::None));
}

}  // namespace

void FirstTopUpController::OnCreate() {
    PopupController::OnCreate();
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &FirstTopUpController::OnGameLoaded);
}

void FirstTopUpController::OnGameLoaded() {
    if (_rules.gameState.firstTopUpState.status == RewardStatus::Claimed) {
        Owner().Destroy();
        return;
    }
    // A player who is already far enough gets the offer without waiting for another stage to be
    // completed.
    if (_rules.gameState.stage >= requireStage) {
        OnStageCompleted();
        return;
    }
    _stageListener =
        StageEventsListener::Instance(*this).onStageCompleted.Add(*this, &FirstTopUpController::OnStageCompleted);
    _earlyPurchaseListener =
        PurchaseEventsListener::Instance(*this).onItemPurchased.Add(*this, &FirstTopUpController::OnEarlyPurchase);
}

void FirstTopUpController::OnEarlyPurchase(const GameStoreItem& gameStoreItem, bool) {
    if (!IsRealMoneyItem(gameStoreItem)) return;
    // Only the id is kept, and it is saved at once so that the purchase still counts if the stage
    // is reached after a restart. One is enough, so the listener then goes.
    _rules.gameState.earlyPurchases.push_back(gameStoreItem.id);
    _rules.SaveGameState();
    Unsubscribe(PurchaseEventsListener::Instance(*this).onItemPurchased, _earlyPurchaseListener);
}

void FirstTopUpController::OnStageCompleted() {
    // Stages below the required one leave both listeners on, and the wait continues.
    if (_rules.gameState.stage < requireStage) return;
    // The early listener goes before the lasting one is added, so no purchase is both noted as
    // early and counted directly.
    Unsubscribe(PurchaseEventsListener::Instance(*this).onItemPurchased, _earlyPurchaseListener);
    Unsubscribe(StageEventsListener::Instance(*this).onStageCompleted, _stageListener);
    if (_purchaseListener == ListenerId::None) {
        _purchaseListener = PurchaseEventsListener::Instance(*this).onItemPurchased.Add(
            *this, &FirstTopUpController::OnGameItemPurchased);
    }
    EnableOfferView();

    std::vector<std::string>& early = _rules.gameState.earlyPurchases;
    if (early.empty()) return;
    const CatalogItemCollection& catalogue = _rules.gameConfiguration.catalogItemCollection;
    // Drops ids that the catalogue does not have as real-money items, which the dereference below
    // relies on. If the first of two ids is dropped, the second one counts.
    std::erase_if(early, [&catalogue](const std::string& id) { return !IsAnyRealMoneyItem(catalogue, {id}); });
    // The noted id stays in the state, and replaying it after a later load changes nothing,
    // because the status is no longer None.
    if (!early.empty()) OnGameItemPurchased(*catalogue.TryGetStoreItem(early.front()), false);
}

void FirstTopUpController::OnGameItemPurchased(const GameStoreItem& item, bool) {
    // Purchases without real money leave the listener on, so they do not use up the offer.
    if (!IsRealMoneyItem(item)) return;
    Unsubscribe(PurchaseEventsListener::Instance(*this).onItemPurchased, _purchaseListener);
    // Only a first purchase earns the reward; one after the claim leaves it claimed.
    FirstTopUpState& offer = _rules.gameState.firstTopUpState;
    if (offer.status != RewardStatus::None) return;
    offer.status = RewardStatus::Available;
    // The popup may be open beneath the shop, so it is redrawn to show the claim button.
    UpdateView();
    _rules.SaveGameState();
}

void FirstTopUpController::EnableSpecialEventIcon() {
    const auto playerClass = static_cast<std::size_t>(_rules.gameState.playerClass);
    // Class values count from 1 and the pictures from 0: class 1 shows picture 0, and a value of 0
    // shows none.
    for (std::size_t index = 0; index < specialEventIcons.size(); ++index)
        if (specialEventIcons[index]) specialEventIcons[index]->SetActive(index + 1 == playerClass);
}

void FirstTopUpController::EnableOfferView() {
    EnableSpecialEventIcon();
    // A duration of 0 runs without an end, so the icon stays until the claim completes the event.
    if (specialEventsController) specialEventsController->StartEvent(SpecialEventType::FirstTopUp, 0);
}

void FirstTopUpController::Open() {
    UpdateView();
    PopupController::Open();
}

void FirstTopUpController::UpdateView() {
    const GameState& state = _rules.gameState;
    const GameConfiguration& configuration = _rules.gameConfiguration;
    const InventoryCollection& catalogue = configuration.gameInventoryCollection;
    // Every drawing creates the items anew from the random source, so the list is rebuilt along
    // with the cells to keep what is shown and what is paid the same.
    _rewards.clear();

    std::string names;
    std::size_t cells = 0;
    for (const ClassInventoryItemReward& reward : configuration.firstTopUpConfig.classRewards) {
        // A reward for no class goes to nobody, not even to a player who has no class yet.
        if (reward.playerClass != state.playerClass || reward.playerClass == PlayerClass::None) continue;
        ItemPtr item = catalogue.Create(reward.itemId, reward.itemCount, GetRandom());
        if (reward.overrideQuality) item->quality = reward.quality;
        if (!names.empty()) names += ", ";
        names += _rules.localization.GetLocalized(item->localizedNameKey);
        // Cells from earlier drawings are used again: after a drawing with two rewards, one with
        // three creates only the third. Cell and container share the same index.
        InventoryItem& cell = cells < _inventoryItems.size() ? *_inventoryItems[cells] : CreateInventoryItem(cells);
        cell.SetItem(item);
        rewardContainers[cells]->SetActive(true);
        _rewards.push_back(std::move(item));
        ++cells;
    }
    // A shorter list than an earlier one leaves no cell of the earlier one to be seen.
    for (std::size_t place = cells; place < rewardContainers.size(); ++place)
        rewardContainers[place]->SetActive(false);
    if (greetingText) greetingText->SetArgs({names});

    const std::vector<ItemCountEntry>& extras = configuration.firstTopUpConfig.extraRewards;
    for (std::size_t index = 0; index < extras.size(); ++index) {
        ItemPtr item = catalogue.Create(extras[index].itemId, extras[index].itemCount, GetRandom());
        InventoryItemShortView& view = index < _inventoryItemShortViews.size() ? *_inventoryItemShortViews[index]
                                                                               : CreateInventoryItemShortView();
        view.SetItem(item);
        view.Owner().SetActive(true);
        _rewards.push_back(std::move(item));
    }
    for (std::size_t index = extras.size(); index < _inventoryItemShortViews.size(); ++index)
        _inventoryItemShortViews[index]->Owner().SetActive(false);

    const RewardStatus status = state.firstTopUpState.status;
    // Each of the three views belongs to a different status, so the claim button, the top-up
    // button and the received mark never show together.
    claimButton->Owner().SetActive(status == RewardStatus::Available);
    topUpButton->Owner().SetActive(status == RewardStatus::None);
    receivedView->SetActive(status == RewardStatus::Claimed);
}

InventoryItem& FirstTopUpController::CreateInventoryItem(std::size_t index) {
    // There must be a container for each of the class's rewards, since at() throws for an index
    // beyond the last one.
    Object& place = *rewardContainers.at(index);
    place.SetActive(true);
    auto& cell = place.Spawn(inventoryItemTemplate).Require<InventoryItem>();
    // The item is read at the click, not now, so a cell that is used again describes what it
    // currently holds.
    cell.onClick.Add(cell, [this, &cell] { ItemDescriptionController::OpenIn(GetScene(), cell.Item()); });
    _inventoryItems.emplace_back(cell);
    return cell;
}

InventoryItemShortView& FirstTopUpController::CreateInventoryItemShortView() {
    auto& view = extraRewardsContainer->Spawn(inventoryItemShortViewTemplate).Require<InventoryItemShortView>();
    view.onClick.Add(view, [this, &view] { ItemDescriptionController::OpenIn(GetScene(), view.Item()); });
    _inventoryItemShortViews.emplace_back(view);
    return view;
}

void FirstTopUpController::OnClaimRewards() {
    FirstTopUpState& offer = _rules.gameState.firstTopUpState;
    if (offer.status != RewardStatus::Available) return;
    // Claimed before anything is paid, so that a second tap in the same frame finds nothing to claim.
    offer.status = RewardStatus::Claimed;
    // Nothing has been drawn if the claim comes before the popup was opened, so the items are
    // created here.
    if (_rewards.empty()) UpdateView();
    // The loop and the window work on a copy, because UpdateView clears the member list and fills
    // it with newly created items.
    const Items rewards = _rewards;
    for (const ItemPtr& item : rewards) _rules.AwardItem(*item, false);
    // One save after the loop covers the claimed status together with all the items paid.
    _rules.SaveGameState();
    if (RewardsWindow* window = rewardsController.Get()) window->AwardItems(rewards, {});
    UpdateView();
    if (specialEventsController) specialEventsController->CompleteEvent(SpecialEventType::FirstTopUp);
}

void FirstTopUpController::OpenShop() {
    // The shop opens over the offer, which shows the claim once the purchase is made.
    if (shopController) OpenShopAtRealMoney(*this, *shopController);
}

}  // namespace quellmor

/*
 * Draws the day cards from the saved slots, keeps the time left up to date while open, and pays a
 * card when it is claimed. Each drawing builds the rewards from the configuration and leaves them
 * with the card, and a claim pays exactly those items, so a card must be drawn before it can be
 * claimed. Drawing can also change the saved state in memory, as it prepares the slots first.
 */
#include "economy/offers/threeday/ThreeDayPurchasePopup.h"

#include <algorithm>
#include <cmath>

#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "core/time/GameTimeController.h"
#include "core/time/TimeText.h"
#include "economy/offers/firsttopup/ShopAtRealMoney.h"
#include "economy/offers/threeday/ThreeDayPurchaseContext.h"
#include "economy/shop/ShopController.h"
#include "platform/engine/Object.h"
#include "progression/inventory/InventoryItemInfo.h"

namespace quellmor {

void ThreeDayPurchasePopup::Open() {
    UpdateView();
    UpdateEventEndTime();
    // The listener lives from Open to Close. The direct call above fills the text at once, without
    // waiting for the clock's next event.
    GameTimeController::Instance(*this).onTimeChanged.Add(*this, &ThreeDayPurchasePopup::UpdateEventEndTime);
    PopupController::Open();
}

void ThreeDayPurchasePopup::Close() {
    GameTimeController::Instance(*this).onTimeChanged.Remove(*this);
    PopupController::Close();
}

void ThreeDayPurchasePopup::UpdateView() {
    GameState& state = _rules.gameState;
    const GameConfiguration& configuration = _rules.gameConfiguration;
    // The override changes only which card is marked here. The controller dates purchases by the
    // clock.
    const std::string day = Utils::IsEmpty(configuration.currentDayOverride) ? Utils::DayString(Now())
                                                                             : configuration.currentDayOverride;
    // Must come before the loop, which reads one slot for every card.
    PrepareSlots(state.threeDayPurchase, dayPurchaseRewards.size(), state.earlyPurchases,
                 configuration.catalogItemCollection);

    bool todayFound = false;
    for (std::size_t index = 0; index < dayPurchaseRewards.size(); ++index) {
        ThreeDayPurchaseItemView& card = *dayPurchaseRewards[index];
        card.inventoryItemSupplier = [this](Object& place) -> InventoryItem& { return CreateInventoryItem(place); };
        card.inventoryItemShortViewSupplier = [this](Object& place) -> InventoryItemShortView& {
            return CreateInventoryItemShort(place);
        };
        const ThreeDayPurchaseData& slot = state.threeDayPurchase.purchases[index];
        // At most one card is marked. With the first filled yesterday and two empty, the second is
        // today's. Once that one is filled today it still matches by its date, ahead of the empty
        // third, which so waits for tomorrow.
        const bool today =
            !todayFound && (IsEmptySlot(slot) || (slot.time > 0 && Utils::DayString(slot.time) == day));
        todayFound = todayFound || today;
        // The configuration needs a reward entry for each card, as at() throws past the end.
        const ThreeDayTopUpReward& reward = configuration.threeDayTopUpRewards.at(index);
        card.UpdateView(slot, MapClassRewards(reward), MapExtraRewards(reward), today, index);
    }
}

void ThreeDayPurchasePopup::UpdateEventEndTime() {
    if (!greetingView) return;
    const std::int64_t leftMillis = _rules.gameState.threeDayPurchase.eventEndTime - Now();
    // Rounded to the nearest second: 600 ms left still counts as 1 second, while 400 ms gives 0
    // and shows the event as over.
    const auto leftSeconds = std::llround(leftMillis / 1000.0);
    // Once the end has passed the window says that the event is over, not how long ago it ended.
    if (leftSeconds <= 0) {
        greetingView->args = {};
        greetingView->SetLocalizedKey("ThreeDay.Ended");
        return;
    }
    greetingView->localizedKey = "ThreeDay.Greeting";
    greetingView->SetArgs({Utils::FormatDaysPretty(static_cast<int>(leftSeconds))});
}

Items ThreeDayPurchasePopup::MapClassRewards(const ThreeDayTopUpReward& reward) {
    const PlayerClass playerClass = _rules.gameState.playerClass;
    const InventoryCollection& catalogue = _rules.gameConfiguration.gameInventoryCollection;
    Items items;
    for (const ClassInventoryItemReward& entry : reward.classRewards) {
        // An entry for PlayerClass::None goes to every class, so a player gets those and the
        // entries of their own class, in configured order.
        if (entry.playerClass != playerClass && entry.playerClass != PlayerClass::None) continue;
        ItemPtr item = catalogue.Create(entry.itemId, entry.itemCount, GetRandom());
        // Without the override the item keeps the quality it was created with.
        if (entry.overrideQuality) item->quality = entry.quality;
        items.push_back(std::move(item));
    }
    return items;
}

Items ThreeDayPurchasePopup::MapExtraRewards(const ThreeDayTopUpReward& reward) {
    const InventoryCollection& catalogue = _rules.gameConfiguration.gameInventoryCollection;
    Items items;
    for (const ItemCountEntry& entry : reward.extraRewards)
        items.push_back(catalogue.Create(entry.itemId, entry.itemCount, GetRandom()));
    return items;
}

InventoryItem& ThreeDayPurchasePopup::CreateInventoryItem(Object& place) {
    auto& cell = place.Spawn(inventoryItemTemplate).Require<InventoryItem>();
    // The item is read at the click, not captured now, because the card reuses its cells and may
    // put another item in this one.
    cell.onClick.Add(cell, [this, &cell] { ItemDescriptionController::OpenIn(GetScene(), cell.Item()); });
    return cell;
}

InventoryItemShortView& ThreeDayPurchasePopup::CreateInventoryItemShort(Object& place) {
    auto& view = place.Spawn(inventoryItemShortViewTemplate).Require<InventoryItemShortView>();
    view.onClick.Add(view, [this, &view] { ItemDescriptionController::OpenIn(GetScene(), view.Item()); });
    return view;
}

void ThreeDayPurchasePopup::OnClaimReward(ThreeDayPurchaseItemView& card) {
    if (!card.claimButton->Owner().Active()) return;
    std::vector<ThreeDayPurchaseData>& slots = _rules.gameState.threeDayPurchase.purchases;
    // The saved slot decides, not only the button: a claim pays a slot once.
    if (card.Index() >= slots.size() || slots[card.Index()].status != RewardStatus::Available) return;
    // The slot is marked before anything is paid, so a second call for this card stops at the
    // check above. The card is switched by hand, since no full drawing follows.
    slots[card.Index()].status = RewardStatus::Claimed;
    card.ShowClaimed();

    // Class and extra rewards are joined into one list, so that the window shows them together.
    Items rewards = card.Rewards();
    rewards.insert(rewards.end(), card.ExtraRewards().begin(), card.ExtraRewards().end());
    for (const ItemPtr& item : rewards) _rules.AwardItem(*item, false);
    _rules.SaveGameState();
    if (RewardsWindow* window = rewardsController.Get()) window->AwardItems(rewards, {});

    // Slots that are empty or only available count against completion: with two of three claimed,
    // the event stays on the offer bar.
    const bool allClaimed = std::ranges::all_of(
        slots, [](const ThreeDayPurchaseData& slot) { return slot.status == RewardStatus::Claimed; });
    if (allClaimed && specialEventsController)
        specialEventsController->CompleteEvent(SpecialEventType::ThreeDayTopUp);
}

void ThreeDayPurchasePopup::OpenShop() {
    // The shop opens over the offer, which shows the claim once the purchase is made.
    if (shopController) OpenShopAtRealMoney(*this, *shopController);
}

}  // namespace quellmor

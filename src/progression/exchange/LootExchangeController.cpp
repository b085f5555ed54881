/*
 * Runs the exchange window: keeps the offers in the game state, shows them and carries out the
 * trades. Offers are drawn when a loaded game has none, and again at each reset. UpdateView hands
 * them to reused views and notes in _ownItems where each resource's count shows. While the window
 * is open, bag events look up that index and refresh just those counts. A click checks the bag
 * again, takes the price and awards the reward.
 */
#include "progression/exchange/LootExchangeController.h"

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/NumberText.h"
#include "core/time/GameTimeController.h"
#include "core/time/TimeText.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Engine.h"
#include "platform/ui/layout/Widget.h"
#include "presentation/tween/Shortcuts.h"
#include "progression/exchange/ExchangeOffers.h"
#include "progression/inventory/InventoryItemInfo.h"

namespace quellmor {
namespace {

constexpr std::string_view InsufficientFundsError = "Errors.Balance.InsufficientFunds";

}  // namespace

void LootExchangeController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &LootExchangeController::OnGameLoaded);
}

void LootExchangeController::OnGameLoaded() {
    Log::Info("[LootExchangeController] OnGameLoaded");
    // Offers already in the state are kept, so loading a game again does not change them.
    if (_rules.gameState.exchangeItems.empty()) DrawOffers();
}

void LootExchangeController::OnGameReset() {
    Log::Info("[LootExchangeController] OnGameReset");
    DrawOffers();
    // A closed window needs no redraw, since Open does it.
    if (canvas->Enabled()) UpdateView();
}

// Nothing asks for a save: the new offers go with the next one.
void LootExchangeController::DrawOffers() {
    LootExchange::DrawOffers(_rules.gameConfiguration.lootExchangeConfiguration, LootExchange::UtcDayOfWeek(Now()),
                             GetRandom(), _rules.gameState.exchangeItems);
}

void LootExchangeController::Open() {
    // The bag is not followed while the window is closed, so the counts are worked out anew here.
    UpdateView();
    // Removed first, so that opening a window that is already open does not add the listeners
    // twice.
    StopListening();
    _rules.onItemAwarded.Add(*this, &LootExchangeController::UpdateItemsCount);
    _rules.onItemRemoved.Add(*this, &LootExchangeController::UpdateItemsCount);
    GameTimeController::Instance(*this).onTimeChanged.Add(*this, &LootExchangeController::OnTimeChangedListener);
    // The clock's next tick may be most of a second away.
    OnTimeChangedListener();
    PopupController::Open();
}

void LootExchangeController::Close() {
    StopListening();
    PopupController::Close();
}

// Each event numbers its listeners on its own, so they are removed by their owner rather than by number.
void LootExchangeController::StopListening() {
    _rules.onItemAwarded.Remove(*this);
    _rules.onItemRemoved.Remove(*this);
    GameTimeController::Instance(*this).onTimeChanged.Remove(*this);
}

void LootExchangeController::UpdateView() {
    _exchangeItems.clear();
    _ownItems.clear();
    const std::vector<ExchangeItemDefinition>& offers = _rules.gameState.exchangeItems;
    while (_offerViews.size() < offers.size()) MakeOfferView();

    for (std::size_t offer = 0; offer < offers.size(); ++offer) {
        ExchangeItem& view = *_offerViews[offer];
        // Must come before the cells are read, because setting the offer makes the cells that the
        // view still lacks.
        view.SetDefinition(offers[offer]);
        _exchangeItems[offers[offer].grade] = view;
        const std::vector<Handle<InventoryItem>>& cells = view.InventoryItems();
        // A reused view keeps the cells of a longer offer: with four cells and two resources, only
        // positions 0 and 1 are noted.
        for (std::size_t index = 0; index < cells.size() && index < offers[offer].requiredItems.size(); ++index) {
            if (!cells[index]->Item()) continue;
            // Several offers can ask for the same resource, so an id leads to a list of places.
            _ownItems[cells[index]->Item()->id].push_back({view, view.playerItemsCount.at(index), index});
        }
    }
}

ExchangeItem& LootExchangeController::MakeOfferView() {
    Object& object = exchangeItemContainer->Spawn(exchangeItemTemplate);
    object.Require<Widget>().id = FormatText("offer{0}", {_offerViews.size()});
    auto& view = object.Require<ExchangeItem>();
    // The view calls both suppliers as soon as it gets an offer, so they are set before it is
    // handed out.
    view.inventoryItemSupplier = [this](Object& holder) -> InventoryItem& {
        auto& cell = holder.Spawn(inventoryItemTemplate).Require<InventoryItem>();
        // Offers are about counts, so every cell shows its own.
        cell.count->SetEnabled(true);
        cell.onClick.Add(cell, [this, &cell] { OpenItemDescription(cell); });
        return cell;
    };
    view.playerItemsCountSupplier = [this](const std::string& itemId) { return OwnedCount(itemId); };
    view.exchangeButton->onClick.Add(view, [this, &view] { OnExchangeClicked(view); });
    _offerViews.emplace_back(view);
    return view;
}

void LootExchangeController::UpdateItemsCount(const ItemPtr& item) {
    const auto found = _ownItems.find(item->id);
    if (found == _ownItems.end()) return;
    for (const OwnItemIndex& entry : found->second) {
        // The callback holds copies of the entry and the id, so it does not depend on _ownItems,
        // which UpdateView clears. It reads the count when it runs and so shows what the bag holds
        // at that moment.
        Utils::PlayUpdateTextAnimation(*gameAnimator, entry.localizedText->TmpText(), [this, entry, id = item->id] {
            const int owned = OwnedCount(id);
            entry.localizedText->SetArgs({Utils::Normalize(std::int64_t{owned})});
            entry.exchangeItem->UpdateItemCount(entry.index, owned);
        });
    }
}

// The button says whether the offer can be paid, but the bag is what counts: a view can lag behind it.
void LootExchangeController::OnExchangeClicked(ExchangeItem& offer) {
    // A copy, so that the price and the reward stay those clicked even if the view is given
    // another offer during the trade.
    const ExchangeItemDefinition definition = offer.Definition();
    Log::Info("[WandererController] Exchange clicked for grade={0}", definition.grade);
    // The button stays off until the view next gets a count or an offer, which sets it from the
    // checks again.
    offer.exchangeButton->SetInteractable(false);
    if (!CanAfford(definition)) {
        return _rules.PublishError(_rules.localization.GetLocalized(InsufficientFundsError));
    }

    const ItemCountEntry& reward = definition.rewardItem;
    // Made before anything is taken, so an exception here leaves the price unpaid.
    ItemPtr item =
        _rules.gameConfiguration.gameInventoryCollection.Create(reward.itemId, reward.itemCount, GetRandom());
    for (const ItemCountEntry& required : definition.requiredItems)
        _rules.RemoveItems(required.itemId, required.itemCount, true);
    _rules.AwardItem(*item, true);
    // The item has been awarded by now, so without a rewards window only this step is left out.
    if (RewardsWindow* window = rewardsController.Get()) window->AwardItems({item}, {});
}

void LootExchangeController::OnTimeChangedListener() {
    const std::int64_t tillMidnight = Utils::RealtimeTillMidnight(GetEngine().services.clock) + Utils::DayMillis;
    const int seconds = RoundToInt(static_cast<float>(tillMidnight) / Utils::MillisFloat);
    exchangeGreeting->SetArgs({Utils::FormatDaysPretty(seconds)});
}

int LootExchangeController::OwnedCount(const std::string& itemId) const {
    return _rules.gameState.playerInventoryCollection.GetItemsCount(itemId);
}

bool LootExchangeController::CanAfford(const ExchangeItemDefinition& offer) const {
    // Each resource is checked alone, which is enough because a drawn offer names each one once.
    // An offer that asks for nothing passes.
    return std::ranges::all_of(offer.requiredItems, [this](const ItemCountEntry& required) {
        return OwnedCount(required.itemId) >= required.itemCount;
    });
}

void LootExchangeController::OpenItemDescription(const InventoryItem& cell) const {
    ItemDescriptionController::OpenIn(GetScene(), cell.Item());
}

}  // namespace quellmor

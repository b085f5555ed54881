#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/util/Binding.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"
#include "presentation/tween/GameAnimator.h"
#include "progression/exchange/ExchangeItem.h"

namespace quellmor {

class OfflineGameService;

/// Where one owned count of a resource shows: the offer, its text, and the resource's position in the offer.
struct OwnItemIndex {
    Handle<ExchangeItem> exchangeItem;
    Handle<LocalizedText> localizedText;
    std::size_t index = 0;
};

/// The merchant's window: one offer for each grade, resources for a reward, drawn anew each UTC day and kept in the
/// player state. An offer can be taken as often as the player has what it asks for.
class LootExchangeController final : public PopupController {
public:
    explicit LootExchangeController(OfflineGameService& rules) : _rules(rules) {}

    Binding<RewardsWindow> rewardsController;
    Handle<GameAnimator> gameAnimator;
    /// Offer views are made from the template under the container, as many as there are offers.
    Handle<Object> exchangeItemContainer;
    ObjectTemplate exchangeItemTemplate;
    /// The cells of the offers.
    ObjectTemplate inventoryItemTemplate;
    /// Its argument is the time until the offers change.
    Handle<LocalizedText> exchangeGreeting;

    void OnGameReset();
    void DrawOffers();
    void OnExchangeClicked(ExchangeItem& offer);
    /// Follows the bag while the window is open.
    void UpdateItemsCount(const ItemPtr& item);
    void OnTimeChangedListener();

    /// The offer views by grade.
    const std::map<int, Handle<ExchangeItem>>& ExchangeItems() const { return _exchangeItems; }

    void Open() override;
    void Close() override;
    void OnCreate() override;

private:
    void OnGameLoaded();
    void UpdateView();
    ExchangeItem& MakeOfferView();
    int OwnedCount(const std::string& itemId) const;
    bool CanAfford(const ExchangeItemDefinition& offer) const;
    void OpenItemDescription(const InventoryItem& cell) const;
    void StopListening();

    OfflineGameService& _rules;
    std::vector<Handle<ExchangeItem>> _offerViews;
    std::map<int, Handle<ExchangeItem>> _exchangeItems;
    std::map<std::string, std::vector<OwnItemIndex>> _ownItems;
};

}  // namespace quellmor

/*
 * Builds the exchange window and hands its pieces to the code that fills them.
 * AddLootExchangeScreen makes the controller, gives it the templates for offer rows and item
 * cells, and spawns the frame with an empty list. Rows appear later, when the controller spawns
 * the offer template. Each Holder and Plus then adds itself to the lists of its ExchangeItem in
 * building order, so that the same index means the same resource in them.
 */
#include "progression/exchange/LootExchangeScreen.h"

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "core/time/GameResetHandler.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;
using Exchange = LootExchangeController;

// Shared by the holders, the reward's place and the cells spawned in them, so that they fit each
// other.
constexpr float CellSize = 52;
/// As many resources as an offer of the content asks for at most.
constexpr int Holders = 4;
constexpr TextStyle OwnedStyle{.font = Font::Strong, .size = 12, .color = Theme::OnPaper};

/// A resource's place; its cell is put in front of the owned count when the offer first needs it.
Node Holder(int index, ExchangeItem& offer) {
    // The check, the owned count and the holder go to separate lists. Every holder must add all
    // three, or the positions in ExchangeItem no longer match.
    Node check = ui::Icon("icons/check", 22).At(Anchor::TopRight, {4, 4}).Do([&offer](Object& sign) {
        offer.existingItemCheckSign.emplace_back(sign);
    });
    Node owned = ui::Label(Text::Key("Exchange.Owned"), OwnedStyle).Id("owned").Do([&offer](Object& label) {
        offer.playerItemsCount.emplace_back(label.Require<LocalizedText>());
    });
    return ui::Column({.gap = 2, .align = Align::Centre}, std::move(owned), std::move(check))
        .Id(fmt::format("need{}", index))
        .Width(CellSize)
        .Do([&offer](Object& holder) { offer.requiredItemContainers.emplace_back(holder); });
}

Node Plus(ExchangeItem& offer) {
    return ui::Icon("icons/plus", 14).Do([&offer](Object& sign) { offer.plusSigns.emplace_back(sign); });
}

Node Reward(ExchangeItem& offer) {
    // Only the place and the button are made here: the controller adds the click, and the reward's
    // cell comes with the first offer.
    return ui::Column(
        {.gap = 4, .align = Align::Centre}, Node().Id("reward").Size(CellSize).Into(offer.rewardItemContainer),
        ui::Button("trade", Text::Key("Exchange.Trade"), Style::Primary).Size(108, 42).Into(offer.exchangeButton));
}

/// The offer view is added before its row is built, so that each piece can hand itself to it as it is made.
ObjectTemplate OfferTemplate(const InventoryCollection& catalogue) {
    // The catalogue is held by reference and must outlive the template and every view made from
    // it.
    return [&catalogue](Object& object) {
        auto& offer = object.Add<ExchangeItem>(catalogue);
        Node row = ui::Row({.gap = 3, .align = Align::Centre});
        for (int index = 0; index < Holders; ++index) {
            row = std::move(row).Child(Holder(index, offer));
            // Signs go only between holders: four holders get three signs, and ExchangeItem allows
            // for the shorter list.
            if (index + 1 < Holders) row = std::move(row).Child(Plus(offer));
        }
        row = std::move(row).Child(ui::Spacer()).Child(ui::Icon("icons/exchange", 26)).Child(Reward(offer));
        // Builds the row on the object that already has the ExchangeItem, which is where
        // MakeOfferView looks for it.
        ui::ListRow(std::move(row))(object);
    };
}

Node Greeting(Exchange& exchange) {
    return ui::Well(ui::Row({.gap = Theme::Padding, .padding = {4, 0}}, ui::Icon("icons/exchange", 52),
                            ui::Label(Text::Key("Exchange.Greeting"), Theme::PaperBody.Aligned(Align::Start))
                                .Id("greeting")
                                .Into(exchange.exchangeGreeting)
                                .Grow()));
}

Node ExchangeWindow(Exchange& exchange) {
    // The column of offers starts empty; the controller spawns the rows into it.
    Node content = ui::Column({.gap = Theme::Padding}, Greeting(exchange),
                              ui::Column({.gap = Theme::Gap}).Id("offers").Into(exchange.exchangeItemContainer));
    return ui::Popup(exchange, "exchange", Text::Key("Exchange.Title"), std::move(content));
}

}  // namespace

LootExchangeController& AddLootExchangeScreen(Object& parent, OfflineGameService& rules) {
    Object& object = parent.AddChild("loot exchange");
    auto& exchange = object.Add<Exchange>(rules);
    exchange.gameAnimator = object.Add<GameAnimator>();
    exchange.exchangeItemTemplate = OfferTemplate(rules.gameConfiguration.gameInventoryCollection);
    exchange.inventoryItemTemplate =
        ui::InventoryItem("item", rules.gameConfiguration, CellSize, ui::CellFigure::Count);
    // Building the window sets the greeting and the container in the controller, so it must come
    // before the first Open.
    object.Spawn(ExchangeWindow(exchange));
    // Bound here rather than in Open, so that a reset also draws new offers while the window is
    // closed.
    GameResetEventListener::Instance(parent.GetScene()).onGameReset.Add(exchange, &Exchange::OnGameReset);
    return exchange;
}

}  // namespace quellmor

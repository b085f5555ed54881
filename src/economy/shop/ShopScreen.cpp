/*
 * Builds the shop window, its cards and the batch popup, and wires them to the game. The functions
 * that return nodes describe the look and, through Into, store handles to the built controls in
 * the fields of the card or controller that later fills them. AddShopScreens sets the order: the
 * popup, the shop window, the cards inside it, the binding of their buttons, and last the links to
 * the rules and to the reset and language events.
 */
#include "economy/shop/ShopScreen.h"

#include <fmt/format.h>

#include "core/rules/OfflineGameService.h"
#include "core/time/GameResetHandler.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/text/LManager.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float IconSize = 60;
// Shared by the advert button and the price buttons, so that the card's right column lines up.
constexpr float PriceWidth = 112;
constexpr TextStyle PriceText = Theme::ButtonText;
constexpr TextStyle LimitText{.font = Font::Strong, .size = 12, .color = Theme::MutedOnPaper};

/// A price in money needs no picture: its currency is part of the text.
Node PriceButton(std::string id, std::string icon, Handle<Label>& price, Style style) {
    // Starts empty; the text is written later through the handle in price.
    Node label = ui::Label(Text::Literal({}), PriceText).Id("price").Into(price);
    Node content =
        icon.empty() ? std::move(label) : ui::Row({.gap = 4}, ui::Icon(std::move(icon), 22), std::move(label));
    // The handle filled above is the label's. The caller adds its own Into for the button, so text
    // and button can be reached separately.
    return ui::Button(std::move(id), std::move(content), style).Size(PriceWidth, 40);
}

// Keeps two handles: container for the whole row, so that it can be switched as one, and value for
// the number alone.
Node Limit(std::string id, std::string icon, Handle<Object>& container, Handle<Label>& value) {
    return ui::Row({.gap = 3}, ui::Icon(std::move(icon), 14), ui::Label(Text::Key("Shop.Today"), LimitText),
                   ui::Label(Text::Literal({}), LimitText).Id("value").Into(value))
        .Id(std::move(id))
        .Into(container);
}

/// A card's look, built onto the object that holds its component.
Node Card(CatalogItemComponent& card) {
    using enum CatalogItemComponent::ButtonIndex;
    using enum CatalogItemComponent::LimitIndex;
    // The texts are empty literals because they come from the item, not from fixed keys.
    Node about =
        ui::Column({.gap = 2}, ui::Label(Text::Literal({}), Theme::PaperLabel).Id("name").Into(card.nameView),
                   ui::Label(Text::Literal({}), Theme::PaperBody.Sized(13).Aligned(Align::Start))
                       .Id("description")
                       .Into(card.descriptionView),
                   ui::Pill(ui::Label(Text::Literal({}), Theme::TinyLabel).Id("benefit").Into(card.benefitValue))
                       .Aligned(Align::Start)
                       .Into(card.benefitPanel),
                   Limit("gold-limit", "icons/coin", card.limitContainers[GoldLimit], card.limitValues[GoldLimit]),
                   Limit("gem-limit", "icons/gem", card.limitContainers[GemLimit], card.limitValues[GemLimit]));
    // Each button goes into the slot of its ButtonIndex, the same index by which BindComponents
    // attaches the handlers. All four must be built, since it uses every slot without checking.
    Node buy = ui::Column({.gap = 4, .align = Align::End},
                          ui::Button("ads", "icons/advert", Text::Key("Shop.Watch"), Style::Primary)
                              .Size(PriceWidth, 40)
                              .Into(card.buttons[Ads]),
                          PriceButton("gold", "icons/coin", card.goldPrice, Style::Price).Into(card.buttons[Gold]),
                          PriceButton("gem", "icons/gem", card.gemPrice, Style::Secondary).Into(card.buttons[Gem]),
                          PriceButton("money", {}, card.currencyPrice, Style::Price).Into(card.buttons[RealMoney]));
    // The text column grows to take the spare width, which keeps the buttons at the right edge.
    return ui::ListRow(ui::Row({.gap = Theme::Gap, .align = Align::Centre},
                               ui::Well(ui::Icon({}, IconSize).Into(card.icon)).Id("icon"), std::move(about).Grow(),
                               std::move(buy)));
}

// The handle in cards gives AddCards the scrolled column to fill; it is read only after the window
// has been spawned.
Node ShopWindow(ShopController& shop, Handle<Object>& cards) {
    Node content = ui::Column({.gap = Theme::Padding},
                              ui::Scroll(ui::Column({.gap = Theme::Gap}).Id("cards").Into(cards)).Grow());
    return ui::Popup(shop, "shop", Text::Key("Shop.Title"), std::move(content));
}

/// What gold and gems buy every day comes first, the packs sold for money after. The plans are sold from their
/// offers' windows, so their cards are kept hidden, for the orders that name them.
constexpr GameStoreItemType SectionOrder[] = {GameStoreItemType::PotionPacks,    GameStoreItemType::SoulShop,
                                              GameStoreItemType::Gems,           GameStoreItemType::Premium,
                                              GameStoreItemType::RankPointPacks, GameStoreItemType::InvestmentPlan};
// A new item type left out of the order would get no cards at all, so it fails the build here.
// Only the counts are compared: a type listed twice could hide one that is missing.
static_assert(std::size(SectionOrder) == ValuesOf<GameStoreItemType>().size());

/// The cards are made while the scene is built, grouped by kind.
void AddCards(ShopController& shop, Object& cards, OfflineGameService& rules) {
    // Goes through the whole catalogue once per type, so items of one type keep their catalogue
    // order.
    for (const GameStoreItemType type : SectionOrder) {
        const bool shown = type != GameStoreItemType::InvestmentPlan;
        bool first = true;
        for (const GameStoreItem& item : shop.itemCollection.items) {
            if (item.type != type) continue;
            // The exchange runs for each item of the type and is true only for the first, so a
            // type without items gets no heading. The hidden plans get none either.
            if (std::exchange(first, false) && shown)
                cards.Spawn(ui::PaperSection(Text::Key(fmt::format("Shop.Type.{}", NameOf(type)))));
            Object& holder = cards.AddChild(item.id);
            // The card keeps references to these three, so the rules must outlive it.
            auto& card = holder.Add<CatalogItemComponent>(
                rules.localization, rules.gameConfiguration.gameInventoryCollection, rules.gameState);
            // Builds the look onto the holder and fills the card's handles. This has to come
            // before SetItem, which shows the item through them.
            Card(card).Id(item.id)(holder);
            card.SetItem(item);
            // A hidden card is still listed below, so it is mapped and refreshed like the others.
            holder.SetActive(shown);
            // BindComponents and the language change both work from this list; a card missing here
            // would have dead buttons.
            shop.components.emplace_back(card);
        }
    }
}

// The slider and the text field are two ways to set the same count, and each reports its changes
// to the popup's controller. Index 0 of ranges is the lower end and index 1 the upper.
Node BatchWindow(BatchPurchaseController& batch) {
    Node icon = ui::Well(ui::Icon({}, 72).Into(batch.itemIcon)).Aligned(Align::Centre);
    Node count = ui::Row({.gap = Theme::Gap},
                         ui::Label(Text::Literal({}), Theme::PaperLabel).Id("min").Width(28).Into(batch.ranges[0]),
                         ui::Slider("count")
                             .Grow()
                             .Into(batch.countSlider)
                             .On(&Slider::onValueChanged, batch, &BatchPurchaseController::OnSliderValueChanged)
                             .Setup<Slider>([](Slider& slider) { slider.step = 1; }),
                         ui::Label(Text::Literal({}), Theme::PaperLabel.Aligned(Align::End))
                             .Id("max")
                             .Width(28)
                             .Into(batch.ranges[1]))
                     .Height(Theme::TapTarget);
    Node field = ui::Field("amount", Text::Key("Shop.Count"))
                     .Width(120)
                     .Aligned(Align::Centre)
                     .Into(batch.countInputField)
                     .On(&TextInput::onValueChanged, batch, &BatchPurchaseController::OnCountFieldValueChanged)
                     .Setup<TextInput>([](TextInput& input) {
                         // Three characters are enough for the shop's largest batch of 20. Larger
                         // numbers such as 999 can still be typed, and they reach
                         // OnCountFieldValueChanged like any other.
                         input.maxLength = 3;
                         // Rules out signs and decimal points, as units are whole.
                         input.digitsOnly = true;
                     });
    // Makes the gold and the gem button alike. In both prices and buttons, gold is index 0 and gem
    // index 1, so a price and its button share an index.
    const auto buy = [](std::string id, std::string icon, Handle<Label>& price, Style style) {
        return ui::Button(
            std::move(id),
            ui::Row({.gap = 6, .justify = Align::Centre}, ui::Label(Text::Key("Shop.Buy"), Theme::ButtonText),
                    ui::Icon(std::move(icon), 24),
                    ui::Label(Text::Literal({}), Theme::ButtonText).Id("price").Into(price)),
            style);
    };
    Node content = ui::Column(
        {.gap = Theme::Padding}, std::move(icon),
        ui::Label(Text::Literal({}), Theme::PaperLabel.Aligned(Align::Centre)).Id("item").Into(batch.itemName),
        ui::Label(Text::Key("Shop.HowMany"), Theme::PaperBody.Aligned(Align::Centre)), std::move(count),
        std::move(field),
        buy("buy-gold", "icons/coin", batch.prices[0], Style::Price)
            .Into(batch.buttons[0])
            .OnClick(batch, &BatchPurchaseController::OnGoldPurchase),
        buy("buy-gem", "icons/gem", batch.prices[1], Style::Secondary)
            .Into(batch.buttons[1])
            .OnClick(batch, &BatchPurchaseController::OnGemPurchase));
    return ui::Popup(batch, "batch", Text::Key("Shop.BatchTitle"), std::move(content));
}

}  // namespace

ShopController& AddShopScreens(Object& parent, OfflineGameService& rules) {
    // Made first, so that the shop can be given its handle below.
    auto& batch = parent.AddChild("batch purchase").Add<BatchPurchaseController>();
    // Kept as a pointer, so the rules have to live as long as the popup.
    batch.localization = &rules.localization;
    batch.Owner().Spawn(BatchWindow(batch));

    auto& shop = parent.AddChild("shop").Add<ShopController>(rules);
    shop.batchPurchaseController = batch;
    Handle<Object> cards;
    // Spawning builds the window and with it the column behind cards, which the next line
    // dereferences.
    shop.Owner().Spawn(ShopWindow(shop, cards));
    AddCards(shop, *cards, rules);
    // Must follow AddCards, because it sees only the cards listed by then. Without it no button
    // would react, and a refresh would find no card by its item id.
    shop.BindComponents();

    rules.shopController = shop;
    // The reset clears the counters even while the window is closed.
    GameResetEventListener::Instance(parent.GetScene()).onGameReset.Add(shop, &ShopController::ResetShopLimits);
    // The cards' names and descriptions come from their items, so the shop has to show each item
    // again to change their language.
    LManager::Instance(parent.GetScene()).onLanguageChanged.Add(shop, &ShopController::OnLanguageChanged);
    return shop;
}

}  // namespace quellmor

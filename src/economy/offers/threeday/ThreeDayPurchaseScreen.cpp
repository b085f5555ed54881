/*
 * Builds the window's object tree and wires it to a controller and a popup that sit on one new
 * object. The nodes are described first, and the handles of the popup and its cards are filled
 * through Into and Do as those nodes are made. The settings give the number of cards, while the
 * reward list gives one common number of item places, so that the cards share one layout. Clicks
 * go back to the popup: the shop opens without naming a card, while a claim passes the card it
 * came from.
 */
#include "economy/offers/threeday/ThreeDayPurchaseScreen.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float HeaderWidth = 448;
constexpr float HeaderHeight = 120;
constexpr float CellSize = 60;
/// Wide enough for the longest "Today" pill, in Russian, to keep clear of the card's border.
constexpr float DayWidth = 78;
constexpr float ExtrasWidth = 70;
constexpr float ActionWidth = 124;
constexpr float ActionHeight = 46;
constexpr float ExtraIconSize = 26;
constexpr TextStyle DayStyle{.font = Font::Strong, .size = 18, .color = Theme::OnPaper};
constexpr TextStyle ActionText = Theme::Outlined(Font::Strong, 16);

/// As many places as the class with the most rewards on any card needs; an entry of no class counts for all.
std::size_t RewardPlaces(const std::vector<ThreeDayTopUpReward>& days) {
    // For each real class this counts the entries that a day holds for it, and the largest count
    // over all days and classes wins. A day with two entries for one class, one for another and
    // one of no class needs 2 + 1 = 3 places. With no days or no entries the result is 0 and the
    // cards get no places.
    std::size_t most = 0;
    for (const ThreeDayTopUpReward& day : days) {
        for (const PlayerClass playerClass : ValuesOf<PlayerClass>()) {
            // None is no class to count for: its entries are already added to the count of each
            // real class below.
            if (playerClass == PlayerClass::None) continue;
            most = std::max<std::size_t>(
                most, std::ranges::count_if(day.classRewards, [playerClass](const ClassInventoryItemReward& entry) {
                    return entry.playerClass == playerClass || entry.playerClass == PlayerClass::None;
                }));
        }
    }
    return most;
}

// The label starts with day 1 on each card. The view receives both the label and the pill, so that
// they can be changed card by card later.
Node Day(ThreeDayPurchaseItemView& card) {
    Node today = ui::Stack({.padding = {6, 3}}, ui::Label(Text::Key("ThreeDay.Today"), Theme::TinyLabel))
                     .Background("ui/pill", Theme::Night)
                     .Id("today")
                     .Into(card.todayView);
    return ui::Column({.gap = 4, .align = Align::Centre},
                      ui::Label(Text::Key("ThreeDay.Day", {"1"}), DayStyle).Id("day").Into(card.dayView),
                      std::move(today))
        .Width(DayWidth);
}

// Each place is an empty square whose object is appended to the card's containers when it is made.
// The callback holds the card by reference, so the card must outlive the building of the row.
Node Places(ThreeDayPurchaseItemView& card, std::size_t places) {
    Node row = ui::Row({.gap = Theme::Gap, .align = Align::Centre});
    for (std::size_t index = 0; index < places; ++index) {
        row =
            std::move(row).Child(Node().Id(fmt::format("place{}", index)).Size(CellSize).Do([&card](Object& place) {
                card.itemContainers.emplace_back(place);
            }));
    }
    return std::move(row).Grow();
}

// The two buttons and the claimed mark have the same size and share one stack, so swapping one for
// another does not shift the rest of the row. Which of them shows is not decided here.
Node Action(ThreeDayPurchaseItemView& card, ThreeDayPurchasePopup& popup) {
    Node topUp = ui::Button("topup", ui::Label(Text::Key("ThreeDay.TopUp"), ActionText), Style::Price)
                     .Size(ActionWidth, ActionHeight)
                     .Into(card.topUpButton)
                     .OnClick(popup, &ThreeDayPurchasePopup::OpenShop);
    // A claim must name its card, hence a lambda here where the shop button can do with a plain
    // method pointer.
    Node claim = ui::Button("claim", ui::Label(Text::Key("ThreeDay.Claim"), ActionText), Style::Primary)
                     .Size(ActionWidth, ActionHeight)
                     .Into(card.claimButton)
                     .OnClick(popup, [&popup, &card] { popup.OnClaimReward(card); });
    Node claimed =
        ui::Row({.gap = 4, .align = Align::Centre, .justify = Align::Centre}, ui::Icon("icons/check", 26),
                ui::Label(Text::Key("ThreeDay.Claimed"), Theme::PaperLabel).Id("claimed-text"))
            .Id("claimed")
            .Size(ActionWidth, ActionHeight)
            .Into(card.claimedView);
    return ui::Stack({}, std::move(topUp), std::move(claim), std::move(claimed)).Size(ActionWidth, ActionHeight);
}

/// The view is added before the card is built, so that each piece can hand itself to it as it is made.
Node Card(std::size_t index, std::size_t places, ThreeDayPurchasePopup& popup) {
    // Indices start at 0 but ids at 1, so index 2 becomes "day3".
    return Node().Id(fmt::format("day{}", index + 1)).Do([index, places, &popup](Object& object) {
        auto& card = object.Add<ThreeDayPurchaseItemView>();
        popup.dayPurchaseRewards.emplace_back(card);
        Node extras = ui::Column({.gap = 2, .justify = Align::Centre})
                          .Id("extras")
                          .Width(ExtrasWidth)
                          .Into(card.extraRewardsContainer);
        // C++ leaves the order of these argument calls open. That does no harm, since Day, Places
        // and Action each fill different fields of the card.
        Node row = ui::Row({.gap = Theme::Gap, .align = Align::Centre}, Day(card), Places(card, places),
                           std::move(extras), Action(card, popup));
        // The row is applied to the object that already holds the card's view, not added as a
        // child of it.
        ui::ListRow(std::move(row).Width(HeaderWidth - 2 * Theme::Padding))(object);
    });
}

Node Greeting(ThreeDayPurchasePopup& popup) {
    return ui::Well(ui::Label(Text::Key("ThreeDay.Greeting", {""}), Theme::PaperBody.Aligned(Align::Centre))
                        .Id("greeting")
                        .Into(popup.greetingView))
        .Width(HeaderWidth);
}

}  // namespace

ThreeDayPurchaseController& AddThreeDayPurchaseScreen(Object& parent, OfflineGameService& rules) {
    Object& object = parent.AddChild("three-day purchase");
    const GameConfiguration& configuration = rules.gameConfiguration;
    auto& controller = object.Add<ThreeDayPurchaseController>(rules);
    auto& popup = object.Add<ThreeDayPurchasePopup>(rules);
    controller.threeDayPurchasePopup = popup;
    controller.startAtStage = configuration.threeDayPurchaseSettings.startAtStage;
    controller.eventDurationMillis = configuration.threeDayPurchaseSettings.eventDurationMillis;
    popup.inventoryItemTemplate = ui::InventoryItem("item", configuration, CellSize, ui::CellFigure::Count);
    popup.inventoryItemShortViewTemplate = ui::ShortItem("extra", ExtraIconSize);

    const auto days = static_cast<std::size_t>(configuration.threeDayPurchaseSettings.dayCount);
    const std::size_t places = RewardPlaces(configuration.threeDayTopUpRewards);
    Node cards = ui::Column({.gap = Theme::Gap}).Id("days");
    for (std::size_t day = 0; day < days; ++day) cards = std::move(cards).Child(Card(day, places, popup));
    Node header = Node().Size(HeaderWidth, HeaderHeight).With<Image>("offers/threeday-header").Id("header");
    Node content = ui::Column({.gap = Theme::Padding, .align = Align::Centre}, std::move(header), Greeting(popup),
                              std::move(cards));
    // Up to here the cards are descriptions. Their callbacks, which add the views and append them
    // to dayPurchaseRewards, belong to the building of this tree.
    object.Spawn(ui::Popup(popup, "threeday", Text::Key("ThreeDay.Title"), std::move(content)));
    return controller;
}

}  // namespace quellmor

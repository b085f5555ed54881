/*
 * Builds the first top-up popup as a tree of ui nodes and swaps the offer bar's common picture for
 * one picture per class. AddFirstTopUpScreen creates the controller first, because the section
 * builders store handles in it and bind button clicks to it; it then joins the sections in a
 * column and spawns them as the popup. The code here sets up the parts and leaves filling and
 * switching them to the controller. AddFirstTopUpIcons works on a bar view that already contains
 * the common picture.
 */
#include "economy/offers/firsttopup/FirstTopUpScreen.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "platform/ui/Image.h"
#include "presentation/kit/Basics.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float HeaderWidth = 448;
constexpr float HeaderHeight = 150;
constexpr float ActionWidth = 260;

/// As many places as the class with the most rewards needs.
std::size_t RewardPlaces(const FirstTopUpConfig& offer) {
    // Counts the rewards of one class at a time and keeps the largest count: three for one class
    // and two for another give 3 places. With no class rewards the result is 0 and the row is
    // built without cells.
    std::size_t most = 0;
    for (const PlayerClass playerClass : ValuesOf<PlayerClass>()) {
        if (playerClass == PlayerClass::None) continue;
        most = std::max<std::size_t>(
            most, std::ranges::count(offer.classRewards, playerClass, &ClassInventoryItemReward::playerClass));
    }
    return most;
}

Node Greeting(FirstTopUpController& offer) {
    return ui::Well(ui::Label(Text::Key("FirstTopUp.Greeting", {""}), Theme::PaperBody.Aligned(Align::Centre))
                        .Id("greeting")
                        .Into(offer.greetingText))
        .Width(HeaderWidth);
}

Node Rewards(FirstTopUpController& offer, std::size_t places) {
    Node row = ui::Row({.gap = Theme::Padding, .justify = Align::Centre}).Id("rewards");
    for (std::size_t index = 0; index < places; ++index) {
        // A place is an empty cell whose built Object joins rewardContainers. The lambda holds the
        // controller by reference, so the controller must still exist when the node is spawned.
        row = std::move(row).Child(
            Node().Id(fmt::format("place{}", index)).Size(Theme::CellSize).Do([&offer](Object& place) {
                offer.rewardContainers.emplace_back(place);
            }));
    }
    return row;
}

Node Extras(FirstTopUpController& offer) {
    return ui::Column({.gap = Theme::Gap, .align = Align::Centre},
                      ui::PaperSection(Text::Key("FirstTopUp.Extras")).Width(HeaderWidth),
                      ui::Row({.gap = Theme::SectionGap, .justify = Align::Centre})
                          .Id("extras")
                          .Into(offer.extraRewardsContainer));
}

Node Actions(FirstTopUpController& offer) {
    Node topUp = ui::Button("topup", Text::Key("FirstTopUp.TopUp"), Style::Price)
                     .Size(ActionWidth, Theme::ButtonHeight)
                     .Into(offer.topUpButton)
                     .OnClick(offer, &FirstTopUpController::OpenShop);
    Node claim = ui::Button("claim", Text::Key("FirstTopUp.Claim"), Style::Primary)
                     .Size(ActionWidth, Theme::ButtonHeight)
                     .Into(offer.claimButton)
                     .OnClick(offer, &FirstTopUpController::OnClaimRewards);
    Node received =
        ui::Row({.gap = Theme::Gap, .align = Align::Centre, .justify = Align::Centre}, ui::Icon("icons/check", 32),
                ui::Label(Text::Key("FirstTopUp.Received"), Theme::PaperLabel).Id("received-text"))
            .Id("received")
            .Size(ActionWidth, Theme::ButtonHeight)
            .Into(offer.receivedView);
    // The three share one spot of the same size, so switching between them does not move the rest
    // of the popup. Nothing is hidden here: which one shows is decided through the handles stored
    // above.
    return ui::Stack({}, std::move(topUp), std::move(claim), std::move(received))
        .Size(ActionWidth, Theme::ButtonHeight);
}

/// The bar's pictures of the offer: the gift with each class's weapon, in class order.
constexpr const char* ClassIcons[] = {"warrior", "paladin", "wizard", "archer", "assassin"};
/// The size of the bar's own pictures, which are not laid out yet when these join them.
constexpr float BarIconSize = 40;

/// The bar's own picture of the offer; the round face under it is an image too.
Image* GenericIcon(Object& object) {
    // Searches depth first, the object itself before its children, and matches by picture name. If
    // the bar used another name, the result would be null and AddFirstTopUpIcons would change
    // nothing.
    Image* image = object.Get<Image>();
    if (image && image->PictureName() == "icons/offer-first-top-up") return image;
    for (std::size_t index = 0; index < object.ChildCount(); ++index)
        if (Image* found = GenericIcon(object.Child(index))) return found;
    return nullptr;
}

}  // namespace

void AddFirstTopUpIcons(FirstTopUpController& offer, SpecialEventView& view) {
    Image* generic = GenericIcon(view.Owner());
    // The class icons are spawned beside the common picture, so without that picture or its parent
    // the view and the controller's list stay as they were.
    if (!generic || !generic->Owner().Parent()) return;
    Object& face = *generic->Owner().Parent();
    // The common picture is switched off, not destroyed.
    generic->Owner().SetActive(false);
    // The icons are added in the order of ClassIcons, so an index into specialEventIcons stands
    // for a class. They start hidden, and the bar shows none of them until one is activated.
    for (const char* playerClass : ClassIcons) {
        Object& icon = face.Spawn(ui::Icon(fmt::format("icons/offer-first-top-up-{}", playerClass), BarIconSize)
                                      .Id(fmt::format("class-{}", playerClass))
                                      .Hidden());
        offer.specialEventIcons.emplace_back(icon);
    }
}

FirstTopUpController& AddFirstTopUpScreen(Object& parent, OfflineGameService& rules) {
    Object& object = parent.AddChild("first top-up");
    auto& offer = object.Add<FirstTopUpController>(rules);
    const GameConfiguration& configuration = rules.gameConfiguration;
    offer.requireStage = configuration.firstTopUpSettings.requireStage;
    offer.inventoryItemTemplate = ui::InventoryItem("item", configuration);
    offer.inventoryItemShortViewTemplate = ui::ShortItem("extra", 40);
    Node header = Node().Size(HeaderWidth, HeaderHeight).With<Image>("offers/firsttopup-header").Id("header");
    // The number of reward places is fixed here, large enough for the class with the most rewards,
    // so the popup needs no rebuilding for another class.
    Node content =
        ui::Column({.gap = Theme::Padding, .align = Align::Centre}, std::move(header), Greeting(offer),
                   Rewards(offer, RewardPlaces(configuration.firstTopUpConfig)), Extras(offer), Actions(offer));
    object.Spawn(ui::Popup(offer, "firsttopup", Text::Key("FirstTopUp.Title"), std::move(content)));
    return offer;
}

}  // namespace quellmor

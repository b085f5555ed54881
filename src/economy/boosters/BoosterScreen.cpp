/*
 * Builds the booster row and the booster window, and wires them to the controller.
 * AddBoosterScreens creates the controller and the handler that refreshes the hero, then the
 * window, then the row, whose slots register themselves with the controller as they are set up.
 * From then on a tap goes to the controller, which opens the window for that slot; a claim made
 * there returns to the controller through onBoosterActivated, and the slot's change of state goes
 * on to the handler.
 */
#include "economy/boosters/BoosterScreen.h"

#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "economy/boosters/BoosterActivationHandler.h"
#include "presentation/gates/RequireStageAdapter.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {
namespace {

using ui::Node;
using Info = BoosterInfoController;

constexpr float SlotSize = 52;
// Centred, the icon would leave (52 - 38) / 2 = 7 units on each side. Slot lifts it by 4, which
// leaves 3 above and 11 below, where the time stands.
constexpr float SlotIcon = 38;
/// Just under the stage's name and progress bar.
constexpr float RowTop = 180;
// Shared by the three claim buttons, so that the window keeps its shape whichever of them shows.
constexpr float ClaimWidth = 240;

std::string SlotId(BoosterType type) {
    return Utils::Lowercase(NameOf(type));
}

// Reads boosterBackgrounds while the look is built, so the controller must have its pictures by
// then.
Node Slot(const BoosterDefinition& booster, BoosterController& controller, int stage) {
    Node look =
        ui::Stack(
            {}, ui::Icon(booster.iconDisabled, SlotIcon).Name("icon").At(Anchor::Centre, {0, 4}),
            ui::Label(Text::Literal("-"), Theme::TinyLabel).Id("time").Name("time").At(Anchor::Bottom, {0, -4}))
            .Size(SlotSize)
            .Background(controller.boosterBackgrounds[0]);
    Node lock = ui::Icon("icons/lock", 22).At(Anchor::TopRight, {4, 4});
    // The setup runs on the finished object, after this function may have returned, so it holds
    // copies of the booster and the lock. The controller is held by reference and must outlive the
    // row.
    return ui::Pressable(SlotId(booster.type), std::move(look))
        .Do([booster, &controller, stage, lock = std::move(lock)](Object& object) {
            auto& slot = object.Add<BoosterComponent>(booster);
            slot.background = object.Require<Image>();
            // Found by the names given in the look above; the two must change together.
            slot.icon = object.Find("icon")->Require<Image>();
            slot.time = object.Find("time")->Require<Label>();
            // Registration is what makes the controller load, count down, reset and save this
            // slot.
            controller.boosters.emplace_back(slot);
            object.Add<RequireStageButtonAdapter>(stage).items = {object.Spawn(lock)};
            object.Require<Button>().onClick.Add(controller,
                                                 [&controller, &slot] { controller.OnBoosterClicked(slot); });
        });
}

Node SlotRow(BoosterController& controller, const GameConfiguration& configuration, int stage) {
    // Offsets grow upwards, so the negative value puts the row 180 units below the top edge.
    Node row = ui::Row({.gap = Theme::Gap}).Id("boosters").At(Anchor::Top, {0, -RowTop});
    for (const BoosterDefinition& booster : configuration.boosterDefinitions)
        row = std::move(row).Child(Slot(booster, controller, stage));
    return row;
}

// The first booster merely fills the window until Open writes the chosen one over it. The Into
// calls give the window the widgets that Open needs, and the description's argument 0 holds the
// place of the duration in minutes.
Node Header(Info& popup, const BoosterDefinition& first) {
    Node cell =
        ui::Stack({}, ui::Icon(first.iconActive, 64).Into(popup.icon)).Size(96).Background("ui/slot-active");
    Node about = ui::Column(
        {.gap = 6},
        ui::Label(Text::Key(first.localizedNameKey), Theme::PaperLabel.Sized(20)).Id("name").Into(popup.nameView),
        ui::Label(Text::Key(first.localizedDescriptionKey, {TextArgument(0)}), Theme::PaperBody)
            .Id("description")
            .Into(popup.description),
        ui::Pill(ui::Label({}, Theme::LabelText.Colored(Theme::Highlight)).Id("effect").Into(popup.effectValue))
            .Aligned(Align::Start));
    return ui::Row({.gap = Theme::Padding, .align = Align::Centre}, std::move(cell), std::move(about).Grow());
}

// Returns the whole row, so that a caller can bind it as well as its value; the free-claims row is
// bound this way, and ShowClaims hides it for a gold price.
Node Fact(std::string id, std::string icon, std::string captionKey, Handle<Label>& value) {
    return ui::Row({.gap = Theme::Gap, .align = Align::Centre}, ui::Icon(std::move(icon), 28),
                   ui::Label(Text::Key(std::move(captionKey)), Theme::PaperLabel).Grow(),
                   ui::Label({}, Theme::PaperLabel.Aligned(Align::End)).Id(std::move(id)).Into(value))
        .Height(34);
}

// The 0 stands until Open writes the price. Each price button adds its label to priceValues, so
// the gem and gold buttons get the same number, though at most one of them shows.
Node PriceButton(std::string id, std::string icon, Info& popup, Handle<Button>& button) {
    return ui::Button(std::move(id), std::move(icon), Text::Literal("0"), Style::Price)
        .Width(ClaimWidth)
        .Into(button)
        .Setup<Label>([&popup](Label& price) { popup.priceValues.emplace_back(price); })
        .OnClick(popup, &Info::OnClaimClicked);
}

// The buttons are stored by ClaimButton index, which ShowClaims relies on to switch them.
Node Claims(Info& popup) {
    return ui::Column({.align = Align::Centre},
                      ui::Button("watch", "icons/advert", Text::Key("Boosters.Watch"), Style::Secondary)
                          .Width(ClaimWidth)
                          .Into(popup.claimButtons[Info::Ads])
                          .OnClick(popup, &Info::OnFreeClaimClicked),
                      PriceButton("gems", "icons/gem", popup, popup.claimButtons[Info::Gems]),
                      PriceButton("gold", "icons/coin", popup, popup.claimButtons[Info::Gold]));
}

Node InfoWindow(Info& popup, const BoosterDefinition& first) {
    Node content =
        ui::Column({.gap = Theme::Padding}, Header(popup, first),
                   ui::Well(ui::Column(
                       {.gap = 2, .padding = {4, 0}},
                       Fact("time-left", "icons/hourglass", "Boosters.TimeLeft", popup.timeLeft),
                       Fact("limit", "icons/offer", "Boosters.FreeToday", popup.limitValue).Into(popup.limitRow))),
                   ui::Label(Text::Key("Boosters.Stacking"),
                             Theme::Caption.Colored(Theme::MutedOnPaper).Aligned(Align::Centre).Wrapped()),
                   Claims(popup));
    return ui::Popup(popup, "booster", Text::Key("Boosters.Title"), std::move(content));
}

}  // namespace

BoosterController& AddBoosterScreens(Object& parent, Object& mainScreen, OfflineGameService& rules,
                                     PlayerContext& heroSide, int stage) {
    Object& boosters = parent.AddChild("boosters");
    auto& controller = boosters.Add<BoosterController>(rules.gameState);
    // Must come before SlotRow, since Slot takes the inactive picture from here.
    controller.boosterBackgrounds = {"ui/slot", "ui/slot-active"};
    auto& handler = boosters.Add<BoosterActivationHandler>();
    handler.playerContext = heroSide;
    controller.onBoosterStateUpdated.Add(handler, &BoosterActivationHandler::OnBoosterStateUpdated);

    const std::vector<BoosterDefinition>& definitions = rules.gameConfiguration.boosterDefinitions;
    // With no definitions there is no first booster to build the window from. The controller's
    // window handle then stays empty, and OnBoosterClicked returns early.
    if (!definitions.empty()) {
        auto& popup = boosters.AddChild("booster window").Add<Info>(rules);
        popup.Owner().Spawn(InfoWindow(popup, definitions.front()));
        // This link gives a claim its effect: without it the player would pay and no time would be
        // added.
        popup.onBoosterActivated.Add(controller, &BoosterController::BoosterActivated);
        controller.boosterInfoController = popup;
    }
    mainScreen.Spawn(SlotRow(controller, rules.gameConfiguration, stage));
    return controller;
}

}  // namespace quellmor

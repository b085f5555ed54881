/*
 * Builds the emblem and arena-coin pills and joins the emblem widgets to their controller. The
 * coin view is added to its own pill and wired while the node is built. The emblem controller
 * belongs to the scene, so BindEmblems looks its widgets up afterwards by the ids "emblems" and
 * "emblems-info", which must match those given here.
 */
#include "arena/currency/CurrencyViews.h"

#include "presentation/kit/Buttons.h"
#include "presentation/notifications/NotificationScreen.h"

namespace quellmor {
namespace {

using ui::Node;

/// Long enough to read the two lines of the description.
constexpr float DescriptionSeconds = 4;
constexpr float IconSize = 26;

Node Emblems() {
    Node figure =
        ui::Pill(ui::Row({.gap = 6}, ui::Icon("icons/emblem", IconSize),
                         ui::Label(Text::Literal("0"), Theme::LabelText).Id("value"), ui::Icon("icons/info", 20)));
    return ui::Pressable("emblems", std::move(figure));
}

// Hidden until the controller shows it; the zeros fill the text's two arguments in the meantime.
Node Description() {
    return ui::Well(ui::Label(Text::Key("Arena.Emblems.Description", {TextArgument("0"), TextArgument("0")}),
                              Theme::PaperBody.Aligned(Align::Centre))
                        .Id("text"))
        .Id("emblems-info")
        .Hidden();
}

/// Payments float up from the balance.
Node Coins(const GameState& state) {
    Node figure = ui::Pill(ui::Row({.gap = 6}, ui::Icon("icons/arena-coin", IconSize),
                                   ui::Label(Text::Literal("0"), Theme::LabelText).Id("value")));
    // The view keeps a reference to the state, so the state must outlive the pill.
    return std::move(figure).Id("coins").Do([&state](Object& pill) {
        auto& view = pill.Add<ArenaCoinsBalanceView>(state);
        view.balanceView = *pill.GetInChildren<Label>();
        view.gameAnimator = pill.Add<GameAnimator>();
        view.consumeEffect = {
            AddNoticeStack(pill, {0, -20}, 1, 0),
            ui::StackedText(ui::Label({}, Theme::ButtonText.Colored(Theme::Loss)).Id("coins-spent"), "text-spend")};
    });
}

}  // namespace

Node ArenaCurrencies(const GameState& state) {
    return ui::Column({.gap = Theme::Gap},
                      ui::Row({.gap = Theme::Gap, .justify = Align::Centre}, Emblems(), Coins(state)),
                      Description());
}

void BindEmblems(EmblemScoreController& emblems, Object& window, PopupController& popup) {
    Object* button = FindWidget(window, "emblems");
    Object* panel = FindWidget(window, "emblems-info");
    // Both widgets are checked before the first field is set, so a window without them leaves the
    // controller as it was and adds no handlers.
    if (!button || !panel) return;
    emblems.currentValueView = *button->GetInChildren<Label>();
    emblems.descriptionPanel = *panel;
    emblems.descriptionView = *panel->GetInChildren<LocalizedText>();
    emblems.descriptionTimeout = DescriptionSeconds;
    button->Require<Button>().onClick.Add(emblems, &EmblemScoreController::ShowDescription);
    popup.onBeforeOpen.Add(emblems, &EmblemScoreController::OnPopupOpen);
}

}  // namespace quellmor

#include "app/MainScreen.h"

#include "core/events/GameEventsHandler.h"
#include "presentation/balance/BalanceScreen.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupController.h"
#include "presentation/views/CharacterShortInfo.h"

namespace quellmor {
namespace {

using ui::Node;

Node Hero() {
    return ui::Row({.gap = Theme::Gap}).Do([](Object& row) {
        auto& header = row.Add<CharacterShortInfo>();
        row.Spawn(ui::Stack({}, ui::Icon("icons/guest", 38).Into(header.characterClassIcon))
                      .Size(56)
                      .Background("ui/button-round"));
        row.Spawn(
            ui::Label({}, Theme::ButtonText.Aligned(Align::Start)).Id("name").Grow().Into(header.characterName));
    });
}

Node TopBar(PopupController& settings) {
    return ui::Row({.gap = Theme::Padding, .padding = {Theme::Gap, 0, Theme::Gap, Theme::Gap}}, Hero().Grow(),
                   ui::BalanceCounters(),
                   ui::IconButton("settings", "icons/settings").OnClick(settings, &PopupController::Open))
        .Height(74)
        .At(Anchor::TopEdge)
        .Background("ui/header")
        .Pointer(PointerMode::Block);
}

}  // namespace

void AddMainScreen(Object& parent, PopupController& settings) {
    Object& screen =
        parent.Spawn(ui::Screen(Theme::Order::Hud, ui::Stack({}, TopBar(settings)).Id("main")).Hidden());
    GameEventsHandler::Instance(parent.GetScene()).OnGameLoaded(screen, [&screen] { screen.SetActive(true); });
}

}  // namespace quellmor

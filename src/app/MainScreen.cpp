#include "app/MainScreen.h"

#include "core/events/GameEventsHandler.h"
#include "presentation/balance/BalanceScreen.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupController.h"
#include "progression/level/LevelScreen.h"

namespace quellmor {
namespace {

using ui::Node;

Node TopBar(PopupController& settings) {
    return ui::Row({.gap = Theme::Padding, .padding = {Theme::Gap, 0, Theme::Gap, Theme::Gap}},
                   ui::UserInfo().Grow(), ui::BalanceCounters(),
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

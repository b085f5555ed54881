/*
 * Lays out the buttons over the battlefield from the lists in MainMenu: a top bar, a row along the
 * bottom and a column at each side. Each entry becomes a button that Gated ties to its stage and
 * its window. The nodes are only descriptions until AddMainScreen spawns them, and that is when
 * the locks are made and the callers' button handles are filled. The screen starts hidden and is
 * switched on by the game-loaded event.
 */
#include "app/MainScreen.h"

#include "core/events/GameEventsHandler.h"
#include "presentation/balance/BalanceScreen.h"
#include "presentation/gates/RequireStageAdapter.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupController.h"
#include "progression/level/LevelScreen.h"

namespace quellmor {
namespace {

using ui::Node;

/// Under the top bar and the stage's progress, where the field leaves room at its sides.
constexpr float SideTop = 196;

Node TopBar(PopupController& settings) {
    return ui::Row({.gap = Theme::Padding, .padding = {Theme::Gap, 0, Theme::Gap, Theme::Gap}},
                   ui::UserInfo().Grow(), ui::BalanceCounters(),
                   ui::IconButton("settings", "icons/settings").OnClick(settings, &PopupController::Open))
        .Height(74)
        .At(Anchor::TopEdge)
        .Background("ui/header")
        .Pointer(PointerMode::Block);
}

/// The button opens its window from the entry's stage on; before that it wears a lock and tells which stage opens
/// it.
Node Gated(Node button, const MenuEntry& entry, Node lock) {
    // The entry's window must not be null, as it is dereferenced here. The stage and the open
    // callback are copied, not referenced: the menu is a local of BuildMainScene and is gone by
    // the time a player clicks.
    return std::move(button)
        .Do([lock = std::move(lock), stage = entry.stage](Object& object) {
            // The lock is spawned under the button and handed to the adapter as the item it
            // controls for this stage.
            object.Add<RequireStageButtonAdapter>(stage).items = {object.Spawn(lock)};
        })
        .OnClick(*entry.window, [open = entry.open] { open(); });
}

Node NavigationButton(const MenuEntry& entry) {
    Node look = ui::Stack({}, ui::Icon(entry.icon, 46).At(Anchor::Top, {0, -4}),
                          ui::Label(Text::Key(entry.captionKey), Theme::TinyLabel).At(Anchor::Bottom, {0, 6}))
                    .Size(Theme::NavigationButton, Theme::NavigationButton)
                    .Background("ui/button-navigation");
    Node lock = ui::Icon("icons/lock", 26).At(Anchor::TopRight, {4, 4});
    Node button = Gated(ui::Pressable(entry.id, std::move(look)), entry, std::move(lock));
    // Only entries that supplied a handle have it pointed at their button; for the rest the node
    // is returned as it is.
    return entry.button ? std::move(button).Into(*entry.button) : std::move(button);
}

Node SideButton(const MenuEntry& entry) {
    Node lock = ui::Icon("icons/lock", 22).At(Anchor::TopRight, {2, 2});
    Node button = Gated(ui::RoundButton(entry.id, entry.icon, Text::Key(entry.captionKey)), entry, std::move(lock));
    return entry.button ? std::move(button).Into(*entry.button) : std::move(button);
}

Node Navigation(const MainMenu& menu) {
    Node row =
        ui::Row({.gap = Theme::Gap, .padding = {Theme::Padding, 6, Theme::Padding, 8}, .justify = Align::Centre})
            .Id("menu")
            .Height(Theme::NavigationHeight)
            .At(Anchor::BottomEdge)
            .Background("ui/header")
            .Pointer(PointerMode::Block);
    for (const MenuEntry& entry : menu.navigation) row = std::move(row).Child(NavigationButton(entry));
    return row;
}

// Offsets count from the anchored corner, with negative y going down, so -SideTop puts both
// columns 196 below the top. The sign of x has to follow the side: 12 moves the left column
// inwards, and -12 does so for the right one.
Node Side(const std::vector<MenuEntry>& entries, std::string id, Anchor anchor, float x) {
    Node column = ui::Column({.gap = 22, .align = Align::Centre}).Id(std::move(id)).At(anchor, {x, -SideTop});
    for (const MenuEntry& entry : entries) column = std::move(column).Child(SideButton(entry));
    return column;
}

}  // namespace

Object& AddMainScreen(Object& parent, PopupController& settings, const MainMenu& menu) {
    Object& screen =
        parent.Spawn(ui::Screen(Theme::Order::Hud, ui::Stack({}, TopBar(settings), Navigation(menu),
                                                             Side(menu.left, "left", Anchor::TopLeft, 12),
                                                             Side(menu.right, "right", Anchor::TopRight, -12))
                                                       .Id("main"))
                         .Hidden());
    GameEventsHandler::Instance(parent.GetScene()).OnGameLoaded(screen, [&screen] { screen.SetActive(true); });
    return screen;
}

}  // namespace quellmor

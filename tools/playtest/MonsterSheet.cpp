/*
 * Builds a page that stands one figure of each configured monster on the meadow and lets taps
 * drive them all at once. BuildMonsterSheet spawns the page inactive, and AddMonsters fills its
 * list with a handle to each body. The buttons made by Controls hold the page by reference and go
 * through that list when tapped. MonsterSheetButton hands the finished page to the button that
 * opens it.
 */
#include "playtest/MonsterSheet.h"

#include <ranges>

#include "core/rules/OfflineGameService.h"
#include "platform/world/Sprite.h"
#include "playtest/SheetPage.h"
#include "presentation/figures/MonsterBody.h"
#include "presentation/kit/Basics.h"
#include "presentation/kit/Buttons.h"
#include "presentation/views/Landscape.h"

namespace quellmor {
namespace {

using ui::Node;

/// Two rows on the meadow, the far one first, so that the near one is drawn over it.
constexpr Vec2 Places[] = {{-1.7f, -0.5f}, {0, -0.5f}, {1.7f, -0.5f}, {-1.7f, -1.85f}, {0, -1.85f}, {1.7f, -1.85f}};

struct MonsterPage final : SheetPage {
    std::vector<Handle<MonsterBody>> monsters;
    // Tells which way the last turn went. The first turn makes it true and points the monsters to
    // x = 1, the second to x = -1, and so on.
    bool facingRight = false;

    void ForEach(const std::function<void(MonsterBody&)>& action) const {
        for (const Handle<MonsterBody>& monster : monsters) action(*monster);
    }
    void Turn() {
        facingRight = !facingRight;
        ForEach([this](MonsterBody& monster) { monster.SetDirection({facingRight ? 1.0f : -1.0f, 0}); });
    }
};

// The names come from the game's configuration, so a monster added there appears here without a
// change to this code. Each name serves both for the object and for its MonsterBody.
void AddMonsters(Object& page, MonsterPage& sheet) {
    const MonsterRigs& rigs = OfflineGameService::Instance(page.GetScene()).gameConfiguration.monsters;
    std::size_t slot = 0;
    for (const auto& name : rigs | std::views::keys) {
        // Slot 6 takes place 6 % 6 = 0 and is shifted by 0.3 * (6 / 6), so it stands at x = -1.4
        // rather than -1.7. The integer division keeps the first six unshifted.
        Object& monster = page.AddChild(name);
        // A seventh stands a little aside from the first.
        monster.position =
            Places[slot % std::size(Places)] + Vec2{0.3f * static_cast<float>(slot / std::size(Places)), 0};
        sheet.monsters.push_back(monster.Add<MonsterBody>(name));
        ++slot;
    }
}

// The action runs on the monsters that the page holds at the time of the tap. A method without
// arguments, such as &MonsterBody::Hit, fits as well, because std::function calls it on the
// monster it is given.
Node Try(const char* id, const char* caption, MonsterPage& page, std::function<void(MonsterBody&)> action,
         Style style = Style::Secondary) {
    return ui::Button(id, Text::Literal(caption), style).OnClick(page, [&page, action = std::move(action)] {
        page.ForEach(action);
    });
}

Node State(const char* id, const char* caption, MonsterPage& page, MonsterState state) {
    return Try(id, caption, page, [state](MonsterBody& monster) { monster.SetState(state); });
}

Node Controls(MonsterPage& page) {
    Node topBar = ui::Row({.gap = Theme::Padding, .padding = {Theme::Padding, 0, Theme::Padding, 6}},
                          ui::Button("back", Text::Literal("Back"), Style::Secondary)
                              .Size(96, 44)
                              .OnClick(page, &MonsterPage::Close),
                          ui::Spacer(),
                          ui::Button("turn", Text::Literal("Turn"), Style::Secondary)
                              .Size(104, 44)
                              .OnClick(page, &MonsterPage::Turn))
                      .Height(72)
                      .Background("ui/header");
    Node buttons = ui::Grid({.gap = Theme::Gap, .columns = 3})
                       .Children({State("idle", "Idle", page, MonsterState::Idle),
                                  State("ready", "Ready", page, MonsterState::Ready),
                                  State("walk", "Walk", page, MonsterState::Walk),
                                  State("run", "Run", page, MonsterState::Run),
                                  State("jump", "Jump", page, MonsterState::Jump),
                                  State("climb", "Climb", page, MonsterState::Climb),
                                  State("death", "Death", page, MonsterState::Death),
                                  Try("hit", "Hit", page, &MonsterBody::Hit, Style::Danger),
                                  Try("attack", "Attack", page, &MonsterBody::Attack, Style::Primary)});
    return ui::Column({}, std::move(topBar), ui::Spacer(),
                      ui::Panel(std::move(buttons)).Margin(Theme::Gap).Pointer(PointerMode::Block))
        .Id("monsters");
}

Object& BuildMonsterSheet(Object& root) {
    return root.Spawn([](Object& object) {
        object.SetActive(false);
        auto& page = object.Add<MonsterPage>();
        // The last landscape layer is left out here and added after the monsters, so that it is
        // drawn in front of them while the others stay behind.
        for (const char* layer : LandscapeLayers | std::views::take(std::size(LandscapeLayers) - 1))
            object.AddChild().Add<Sprite>(layer);
        AddMonsters(object, page);
        object.AddChild().Add<Sprite>(LandscapeLayers[std::size(LandscapeLayers) - 1]);
        object.Spawn(ui::Screen(Theme::Order::Hud, Controls(page)));
    });
}

}  // namespace

Node MonsterSheetButton(Object& root) {
    return PageButton<MonsterPage>("monsters", "Monsters", root, BuildMonsterSheet(root));
}

}  // namespace quellmor

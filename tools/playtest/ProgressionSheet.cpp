/*
 * Builds a page where a hero and a boss stand on the meadow, with buttons that raise the game's
 * kill event or award loot directly. ProgressionPage holds handles to both fighters and to the
 * class screen, and its methods read them when a button is tapped. The rules are taken from the
 * scene rather than made here, so a tap changes the same game state that other users of the
 * scene's rules see. Cells shows sample items made on the spot from the configuration's templates.
 */
#include "playtest/ProgressionSheet.h"

#include "battle/combat/HitResult.h"
#include "battle/fighters/BaseCharacter.h"
#include "core/rules/OfflineGameService.h"
#include "platform/world/Sprite.h"
#include "playtest/RewardsSheet.h"
#include "playtest/SheetPage.h"
#include "presentation/balance/BalanceScreen.h"
#include "presentation/figures/CharacterBody.h"
#include "presentation/kit/Buttons.h"
#include "presentation/views/Landscape.h"
#include "progression/creation/ClassScreen.h"
#include "progression/level/LevelScreen.h"
#include "progression/loot/LootTemplates.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr Vec2 HeroPlace{-1.2f, -1.2f};
constexpr Vec2 MonsterPlace{1.0f, -1.2f};

struct ProgressionPage final : SheetPage {
    Handle<BaseCharacter> hero;
    Handle<BaseCharacter> boss;
    Handle<SelectClassController> creation;

    OfflineGameService& Rules() const { return OfflineGameService::Instance(*this); }

    // The kill is worth the whole experience of the next level, so that one tap is enough whatever
    // the hero has already gathered.
    void LevelUp() const {
        Rules().onKill.Raise(KillResult{.exp = Rules().gameState.nextPlayerLevelExp, .attacker = hero});
    }
    // A fifth of the level's need, read again on each tap so that it follows the current level.
    // With a need of 500, a tap gives 100.
    void Experience() const {
        Rules().onKill.Raise(KillResult{.exp = Rules().gameState.nextPlayerLevelExp / 5, .attacker = hero});
    }
    void Drop(const ObjectTemplate& loot) const { LootController::Award(GetScene(), loot, MonsterPlace); }
    // Unlike the two kills above, this one names the boss as its defender and leaves the
    // experience at its default.
    void BossLoot() const { Rules().onKill.Raise(KillResult{.attacker = hero, .defender = boss}); }
    // The class is cleared first, so that OnGameInit runs for a hero who has not chosen one yet.
    void ChooseClass() const {
        Rules().gameState.playerClass = PlayerClass::None;
        creation->OnGameInit();
    }
};

// With a null look the fighter gets no body. The boss is made that way: here it serves as the
// defender of a kill, for which its type is enough.
BaseCharacter& Fighter(Object& page, const char* name, Vec2 place, PlayerType type, const char* look) {
    Object& fighter = page.AddChild(name);
    fighter.position = place;
    auto& character = fighter.Add<BaseCharacter>();
    character.stats.playerType = type;
    if (look) character.character4D = fighter.AddChild("body").Add<CharacterBody>(look);
    return character;
}

Node Try(const char* id, const char* caption, ProgressionPage& page, void (ProgressionPage::*action)() const) {
    return ui::Button(id, Text::Literal(caption), Style::Secondary).Grow().OnClick(page, action);
}

// The lambdas given to Do hold the configuration by reference, so it has to outlive them. The item
// ids are captured as plain pointers, which works because the calls below pass string literals.
Node Cells(const GameConfiguration& configuration) {
    const auto cell = [&configuration](const char* id, const char* item, int level, int stars, bool equipped) {
        return ui::InventoryItem(id, configuration)
            .Do([&configuration, item, level, stars, equipped](Object& object) {
                ItemPtr shown = Item::Of(configuration.gameInventoryCollection.GetTemplate(item));
                shown->level = level;
                shown->starLevel = stars;
                // The level, stars and tags are all in place before SetItem, so the view is given
                // a finished item. Only an item with stars is tagged as a star holder: among these
                // cells, the axe with its 2.
                if (stars > 0) shown->AddTag(ItemTag::StarHolder);
                if (equipped) shown->AddTag(ItemTag::Equipped);
                object.Require<InventoryItem>().SetItem(shown);
            });
    };
    const auto counted = [&configuration](const char* id, const char* item, int count) {
        return ui::InventoryItem(id, configuration, Theme::CellSize, ui::CellFigure::Count)
            .Do([&configuration, item, count](Object& object) {
                auto& view = object.Require<InventoryItem>();
                view.SetItem(Item::Of(configuration.gameInventoryCollection.GetTemplate(item), count));
                view.count->SetEnabled(true);
            });
    };
    return ui::Well(ui::Row({.gap = Theme::Gap}, cell("sword", "WayfarerSword", 3, 0, true),
                            cell("ring", "HawkeyeRing", 0, 0, false), cell("axe", "StormcleaverAxe", 12, 2, false),
                            counted("potions", "HealthPotion", 12), counted("gold", "GoldInventoryItem", 1200)));
}

Node Controls(ProgressionPage& page, const GameConfiguration& configuration) {
    Node top = ui::Row({.gap = Theme::Padding, .padding = {Theme::Gap, 0, Theme::Gap, Theme::Gap}},
                       ui::UserInfo().Grow(), ui::BalanceCounters())
                   .Height(74)
                   .At(Anchor::TopEdge)
                   .Background("ui/header");
    // RewardsTries does more than lay out buttons: it adds a component and the rewards screen to
    // the page's object, so Controls should run once for each page.
    Node tries = ui::Column(
        {.gap = Theme::Gap, .padding = Theme::Padding}, Cells(configuration),
        ui::Row({.gap = Theme::Gap}, Try("experience", "Experience", page, &ProgressionPage::Experience),
                Try("level-up", "Level up", page, &ProgressionPage::LevelUp),
                Try("choose-class", "Class", page, &ProgressionPage::ChooseClass)),
        ui::Row({.gap = Theme::Gap},
                ui::Button("drop-gold", Text::Literal("Gold"), Style::Price)
                    .Grow()
                    .OnClick(page, [&page] { page.Drop(GoldPileLoot()); }),
                ui::Button("drop-chest", Text::Literal("Chest"), Style::Secondary)
                    .Grow()
                    .OnClick(page, [&page] { page.Drop(ChestLoot()); }),
                ui::Button("drop-potion", Text::Literal("Potion"), Style::Secondary)
                    .Grow()
                    .OnClick(page, [&page] { page.Drop(PotionLoot("HealthPotion", "battle/potion-health")); }),
                ui::Button("drop-box", Text::Literal("Box"), Style::Secondary)
                    .Grow()
                    .OnClick(page, [&page] { page.Drop(BonusBoxLoot()); })),
        RewardsTries(page.Owner()),
        ui::Row({.gap = Theme::Gap}, Try("boss-loot", "Boss loot", page, &ProgressionPage::BossLoot),
                ui::Button("back", Text::Literal("Back"), Style::Primary)
                    .Grow()
                    .OnClick(page, &ProgressionPage::Close)));
    return ui::Stack({}, std::move(top), std::move(tries).At(Anchor::BottomEdge)).Id("hero-sheet");
}

Object& BuildProgressionSheet(Object& root) {
    OfflineGameService& rules = OfflineGameService::Instance(root.GetScene());
    Object& page = root.Spawn([&](Object& made) {
        made.SetActive(false);
        // All the layers go in before the fighters here, so none of the landscape is drawn over
        // the hero.
        for (const char* layer : LandscapeLayers) made.AddChild().Add<Sprite>(layer);
        // Added before the screen, because Controls binds its buttons to this component.
        auto& sheet = made.Add<ProgressionPage>();
        sheet.hero = Fighter(made, "hero", HeroPlace, PlayerType::Player, "male");
        sheet.boss = Fighter(made, "boss", MonsterPlace, PlayerType::Boss, nullptr);
        Object& screen = made.Spawn(ui::Screen(Theme::Order::Hud, Controls(sheet, rules.gameConfiguration)));
        // Loot flies off the page's lower edge, where the bag button stands in the game.
        Object& corner = screen.Spawn(ui::Node().Size(Theme::TapTarget).At(Anchor::Bottom, {-48, 44}));
        AddLoot(made.AddChild("field"), rules, corner);
        // The banner needs the UserInfoController from the page's header, so the screen has to be
        // spawned first. The search result is dereferenced at once: taking UserInfo out of
        // Controls would break this line.
        AddLevelUpBanner(made, *screen.GetInChildren<UserInfoController>());
        // The class button reads this handle only when tapped, so it may be set after the buttons
        // are made.
        sheet.creation = AddHeroCreation(made, rules);
    });
    return page;
}

}  // namespace

Node ProgressionSheetButton(Object& root) {
    return PageButton<ProgressionPage>("hero", "Hero", root, BuildProgressionSheet(root));
}

}  // namespace quellmor

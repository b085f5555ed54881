#pragma once

#include <gmock/gmock.h>

#include "battle/actions/AttackActionRunner.h"
#include "battle/combat/HitResult.h"
#include "battle/effects/CharacterEffectsController.h"
#include "battle/field/FighterTemplates.h"
#include "battle/skills/AutoSkillAction.h"
#include "battle/skills/EnergyController.h"
#include "battle/spawning/TeamContexts.h"
#include "core/content/GameContent.h"
#include "presentation/PresentationComponents.h"
#include "support/GameTest.h"
#include "support/OwnContent.h"

namespace quellmor {

/// A loaded game on the content's own configuration and texts, with a field where the game's own templates put a
/// hero and monsters, skills and effects included. The hero faces right at the left of the field; the monsters
/// stand to its right and fight only when a test lets them.
class BattleFixture : public GameTest {
protected:
    BattleFixture() {
        const GameContent& content = OwnContent();
        configuration = content.configuration;
        localization = content.localization;
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        heroSide = Root().AddChild("hero side").Add<PlayerContext>();
        field = Root().AddChild("field");
    }

    /// Loads the game with a hero of the class, which knows every monster spawned so far as its enemies.
    PlayerAI& SpawnHero(PlayerClass playerClass = PlayerClass::Warrior, Vec2 at = {-1, 0}) {
        Load(playerClass);
        FighterTemplate hero = HeroTemplate(state);
        hero.stats = Rules().CreatePlayerStats();
        auto& made = dynamic_cast<PlayerAI&>(hero.Spawn(*field, at));
        heroSide->playerAI = made;
        made.OnEnemySpawned(monsters);
        return made;
    }

    /// A monster that stands still: it has no target until a test gives it one.
    BaseCharacter& SpawnMonster(Vec2 at = {0.5f, 0}, float health = 1000) {
        FighterTemplate monster = MonsterTemplate("goblin", *heroSide, kit);
        monster.stats = CharacterStats::Of({{StatType::Health, health}});
        monster.stats.playerType = PlayerType::Mob;
        monster.stats.attackRadius = 1;
        monster.stats.attackSpeed = 1;
        BaseCharacter& made = monster.Spawn(*field, at);
        monsters.emplace_back(made);
        return made;
    }

    /// Every blow of the fighter lands, whole: none is missed, critical or blocked.
    void Sure(BaseCharacter& fighter) {
        configuration.chanceRange = {-100, 100};
        fighter.stats.hitChance = 100;
        fighter.stats.critChance = fighter.stats.blockPiercing = 0;
        for (const Handle<BaseCharacter>& monster : monsters) {
            monster->stats.evasionChance = monster->stats.blockChance = -100;
            monster->stats.critProtect = 100;
        }
    }

    /// Leaves the hero to its skills: it neither moves nor strikes by itself.
    static void SkillsOnly(PlayerAI& hero) {
        for (const Handle<CharacterAction>& action : hero.actionRunner->actions) {
            if (!dynamic_cast<AutoSkillAction*>(action.Get())) action->SetEnabled(false);
        }
    }

    FighterKit kit;
    Handle<PlayerContext> heroSide;
    Handle<Object> field;
    std::vector<Handle<BaseCharacter>> monsters;
};

}  // namespace quellmor

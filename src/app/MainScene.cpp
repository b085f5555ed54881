#include "app/MainScene.h"

#include "app/MainScreen.h"
#include "battle/field/Battle.h"
#include "core/CoreComponents.h"
#include "core/content/GameContent.h"
#include "core/events/GameEventsHandler.h"
#include "online/ConnectionNotice.h"
#include "online/launch/LaunchScreen.h"
#include "online/portals/Y8Controller.h"
#include "online/settings/SettingsScreen.h"
#include "online/signin/XSollaLoginHandler.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Sprite.h"
#include "presentation/PresentationComponents.h"
#include "presentation/views/Landscape.h"
#include "progression/creation/ClassScreen.h"
#include "progression/level/LevelScreen.h"
#include "progression/loot/LootTemplates.h"
#include "progression/loot/MonsterLoot.h"

namespace quellmor {
namespace {

void AddMeadow(Object& root) {
    Object& meadow = root.AddChild("meadow");
    for (const char* layer : LandscapeLayers) meadow.AddChild().Add<Sprite>(layer);

    auto& music = meadow.Add<AudioSource>(SettingsController::MusicVolume);
    music.clip = "MeadowTheme";
    music.playOnEnable = true;
    music.SetLoop(true);
    // The title's tune gives way to the battle's once the hero is in the field.
    GameEventsHandler::Instance(root.GetScene()).OnGameLoaded(music, [&music] {
        music.clip = "BattleTheme";
        music.Play();
    });
}

SettingsController& AddAccounts(Object& root, OfflineGameService& rules, GameContent& content,
                                const OnlineServices& online) {
    SettingsController& settings = AddSettingsScreens(root, rules, online);
    LoadingGameController& launch = AddLaunchScreens(root, rules, content, online);

    Object& services = root.AddChild("online services");
    services.Add<ConnectionNotice>();
    auto& xsolla = services.Add<XSollaLoginHandler>(rules, online.xsolla);
    launch.onEmailPasswordLoggedIn.Add(xsolla, &XSollaLoginHandler::OnEmailPasswordLoggedIn);
    settings.onEmailPasswordLoggedIn.Add(xsolla, &XSollaLoginHandler::OnEmailPasswordLoggedIn);
    settings.onDeleteData.Add(services.Add<Y8Controller>(rules.gameState, online.y8), &Y8Controller::OnDeleteData);
    return settings;
}

}  // namespace

void BuildMainScene(Object& root, GameContent& content, GameState& state, PlayFab& playFab,
                    const OnlineServices& online) {
    OfflineGameService& rules =
        AddCoreComponents(root.AddChild("core"), content.configuration, state, content.localization, playFab);
    AddPresentationComponents(root.AddChild("presentation"), rules);
    AddMeadow(root);
    Battle battle = AddBattle(root, rules, {.enemyExtras = AddMonsterLoot});
    AddLoot(battle.field, rules);
    SettingsController& settings = AddAccounts(root, rules, content, online);
    MainMenu menu;
    AddMainScreen(root, settings, menu);
    auto& level = UserInfoController::Instance(root.GetScene());
    level.onLevelUpStatic.Add(battle.heroSide, &PlayerContext::OnLevelUp);
    AddLevelUpBanner(root, level);
    AddHeroCreation(root, rules);
}

}  // namespace quellmor

/*
 * Builds the whole scene under one root and ties its parts together. BuildMainScene creates the
 * core rules first and hands them to almost every later step, then adds the battle, the accounts
 * and the windows, collecting a menu entry for each window the main screen opens. Once the main
 * screen has turned those entries into buttons, the rest hangs badges on them and fills in the
 * links between controllers that could not be set earlier. Advertising and the game service are
 * optional, and the steps that need them are skipped or given null without them.
 */
#include "app/MainScene.h"

#include "app/MainScreen.h"
#include "app/Purchases.h"
#include "arena/heroes/PhotonPlayer.h"
#include "arena/lobby/LobbyScreen.h"
#include "arena/network/ArenaNetwork.h"
#include "arena/network/PhotonNetwork.h"
#include "arena/scenes/ArenaScenes.h"
#include "battle/field/Battle.h"
#include "battle/personalboss/PersonalBossScreen.h"
#include "core/CoreComponents.h"
#include "core/content/GameContent.h"
#include "core/events/GameEventsHandler.h"
#include "economy/ads/AdsScreens.h"
#include "economy/boosters/BoosterScreen.h"
#include "economy/grants/LoadRewardsController.h"
#include "economy/offers/events/SpecialEventsScreen.h"
#include "economy/offers/firsttopup/FirstTopUpScreen.h"
#include "economy/offers/growth/GrowthPlanScreen.h"
#include "economy/offers/investment/InvestmentBankScreen.h"
#include "economy/offers/threeday/ThreeDayPurchaseScreen.h"
#include "economy/offline/OfflineRewardScreen.h"
#include "economy/online/BonusBoxScreen.h"
#include "economy/online/OnlineRewardsScreen.h"
#include "economy/premium/PremiumStatus.h"
#include "economy/quests/QuestsScreen.h"
#include "economy/rewards/RewardsScreen.h"
#include "economy/roulette/RouletteScreen.h"
#include "economy/shop/ShopScreen.h"
#include "economy/speedup/SpeedupScreen.h"
#include "online/ConnectionNotice.h"
#include "online/cards/PlayerCardScreen.h"
#include "online/feed/FeedScreen.h"
#include "online/friends/FriendsScreen.h"
#include "online/gameservice/GameServiceApi.h"
#include "online/gameservice/GameServiceApiSettings.h"
#include "online/launch/LaunchScreen.h"
#include "online/notifications/GlobalNotificationsScreen.h"
#include "online/portals/Y8Controller.h"
#include "online/ranking/RankingScreen.h"
#include "online/rest/GameServiceRestApi.h"
#include "online/settings/LinkEmailController.h"
#include "online/settings/SettingsScreen.h"
#include "online/signin/XSollaLoginHandler.h"
#include "online/support/SupportScreens.h"
#include "platform/base/Files.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Sprite.h"
#include "presentation/PresentationComponents.h"
#include "presentation/views/Landscape.h"
#include "progression/blacksmith/BlacksmithController.h"
#include "progression/blacksmith/BlacksmithScreen.h"
#include "progression/creation/ClassScreen.h"
#include "progression/exchange/LootExchangeScreen.h"
#include "progression/hero/HeroScreen.h"
#include "progression/inventory/InventoryController.h"
#include "progression/inventory/InventoryItemActionsController.h"
#include "progression/inventory/InventoryScreen.h"
#include "progression/knowledge/search/KnowledgeSearchScreen.h"
#include "progression/level/LevelScreen.h"
#include "progression/loot/LootTemplates.h"
#include "progression/loot/MonsterLoot.h"
#include "progression/soul/SoulScreen.h"

namespace quellmor {
namespace {

/// Returns the ground under the battle, which a fight elsewhere can hide without stopping the music.
Object& AddMeadow(Object& root) {
    Object& meadow = root.AddChild("meadow");
    // The sprites hang under this child while the audio source sits on the meadow itself. Hiding
    // the returned object therefore takes the picture away and leaves the object that plays the
    // music active.
    Object& ground = meadow.AddChild("ground");
    for (const char* layer : LandscapeLayers) ground.AddChild().Add<Sprite>(layer);

    auto& music = meadow.Add<AudioSource>(SettingsController::MusicVolume);
    music.clip = "MeadowTheme";
    music.playOnEnable = true;
    music.SetLoop(true);
    // The title's tune gives way to the battle's once the hero is in the field.
    GameEventsHandler::Instance(root.GetScene()).OnGameLoaded(music, [&music] {
        music.clip = "BattleTheme";
        music.Play();
    });
    return ground;
}

// A player can log in by e-mail from the launch screens or from the settings, so both events lead
// to the same XSollaLoginHandler. The settings controller is returned because the support screens,
// the advertisements, the shop, the roulette and the main screen are all bound to it later.
SettingsController& AddAccounts(Object& root, OfflineGameService& rules, GameContent& content,
                                const OnlineServices& online) {
    SettingsController& settings = AddSettingsScreens(root, rules, online);
    LoadingGameController& launch = AddLaunchScreens(root, rules, content, online);

    Object& services = root.AddChild("online services");
    services.Add<ConnectionNotice>();
    auto& xsolla = services.Add<XSollaLoginHandler>(rules, online.xsolla);
    launch.onEmailPasswordLoggedIn.Add(xsolla, &XSollaLoginHandler::OnEmailPasswordLoggedIn);
    settings.onEmailPasswordLoggedIn.Add(xsolla, &XSollaLoginHandler::OnEmailPasswordLoggedIn);
    // Nothing else here keeps hold of the Y8Controller: this subscription is its one link to the
    // settings, and it acts when the player deletes their data there.
    settings.onDeleteData.Add(services.Add<Y8Controller>(rules.gameState, online.y8), &Y8Controller::OnDeleteData);
    return settings;
}

/// Every player event goes to the game service's REST side as well as to the account service.
SupportScreens AddSupport(Object& root, OfflineGameService& rules, const OnlineServices& online,
                          SettingsController& settings) {
    // A named default, so that the reference below has something to refer to until the function
    // ends when no game service is configured. The REST side is created either way, in contrast to
    // the GameServiceApi in BuildMainScene, which exists only with settings.
    const GameServiceApiSettings defaults;
    const GameServiceApiSettings& service = online.gameService ? *online.gameService : defaults;
    const GameServiceCredentials credentials{service.restUser, service.restPassword};
    // Set before the support screens are built, so the rules they receive already carry the REST
    // side.
    rules.gameServiceRestApi =
        root.AddChild("game service rest").Add<GameServiceRestApi>(rules, online.serverUrl, credentials);
    return AddSupportScreens(root, rules, online, settings);
}

/// The settings own the mixer's levels, so an advertisement silences the game through them.
class SettingsSoundMuting final : public Component, public SoundMuting {
public:
    explicit SettingsSoundMuting(SettingsController& settings) : _settings(settings) {}

    // The adapter remembers nothing itself: the levels go out to the caller, who has to hold them
    // and hand them back to UnMuteSounds. The two level types are filled by position, so effects,
    // primaryFeature and music must keep this order in both directions. Levels of 0.8, 0.5 and
    // 0.3, for example, leave as effects, primaryFeature and music and return as the same three.
    Levels MuteSounds() override {
        const SoundLevels levels = _settings.MuteSounds();
        return {levels.effects, levels.primaryFeature, levels.music};
    }
    void UnMuteSounds(const Levels& levels) override {
        _settings.UnMuteSounds({levels.effects, levels.primaryFeature, levels.music});
    }

private:
    SettingsController& _settings;
};

/// None without advertising services.
RewardedAdsController* AddAdvertisements(Object& root, OfflineGameService& rules, const OnlineServices& online,
                                         SettingsController& settings, PlayerDeadController& death) {
    // The null travels on to BuildMainScene, which tests it before each window that would offer an
    // advertisement. Those windows then keep their adsController unset, and so does the death
    // controller here.
    if (!online.ads) return nullptr;
    RewardedAdsController& ads = AddAds(root, rules.gameConfiguration, *online.ads, online.build.platform);
    // The muting component is added to the object that owns the advertisements controller, so the
    // two belong to the same part of the tree.
    ads.settingsController = ads.Owner().Add<SettingsSoundMuting>(settings);
    death.adsController = ads;
    return &ads;
}

/// The first top-up and the three-day purchase, opened from their icons on the offer bar; their top-up buttons
/// lead to the shop.
void AddPaidOffers(Object& root, OfflineGameService& rules, ShopController& shop, RewardsController& rewards,
                   SpecialEventsController& offerBar) {
    // The shop, the rewards and the offer bar must all exist before this is called, since the
    // windows made here are linked to the three at once.
    FirstTopUpController& firstTopUp = AddFirstTopUpScreen(root, rules);
    firstTopUp.shopController = shop;
    firstTopUp.rewardsController = rewards;
    firstTopUp.specialEventsController = offerBar;
    // The bar may have no view for an event. The window is still created and linked then, but
    // nothing here opens it. The same holds for the other three offers below.
    if (auto icon = offerBar.View(SpecialEventType::FirstTopUp)) {
        icon->button->onClick.Add(firstTopUp, &FirstTopUpController::Open);
        AddFirstTopUpIcons(firstTopUp, *icon);
    }

    ThreeDayPurchaseController& threeDay = AddThreeDayPurchaseScreen(root, rules);
    // This offer is split in two: the controller and the popup it owns. Both need the rewards and
    // the offer bar, while the link to the shop and the opening click belong to the popup alone.
    ThreeDayPurchasePopup& threeDayPopup = *threeDay.threeDayPurchasePopup;
    threeDay.rewardsController = rewards;
    threeDay.specialEventsController = offerBar;
    threeDayPopup.shopController = shop;
    threeDayPopup.rewardsController = rewards;
    threeDayPopup.specialEventsController = offerBar;
    if (auto icon = offerBar.View(SpecialEventType::ThreeDayTopUp))
        icon->button->onClick.Add(threeDayPopup, &ThreeDayPurchasePopup::Open);
}

/// The growth plan and the investment bank, which are bought from their own windows, opened from the offer bar.
void AddPlans(Object& root, OfflineGameService& rules, ShopController& shop, RewardsController& rewards,
              SpecialEventsController& offerBar) {
    // Both plans take the shop when they are created, unlike the paid offers above, which have it
    // assigned afterwards. Only the rewards and the offer bar remain to be linked.
    GrowthPlanController& growth = AddGrowthPlanScreen(root, rules, shop);
    growth.rewardsController = rewards;
    growth.specialEventsController = offerBar;
    if (auto icon = offerBar.View(SpecialEventType::GrowthPlan))
        icon->button->onClick.Add(growth, &GrowthPlanController::Open);
    InvestmentBankController& bank = AddInvestmentBankScreen(root, rules, shop);
    bank.rewardsController = rewards;
    bank.specialEventsController = offerBar;
    if (auto icon = offerBar.View(SpecialEventType::Investment))
        icon->button->onClick.Add(bank, &InvestmentBankController::Open);
}

}  // namespace

// The order of the steps matters: a controller has to exist before another one or a menu entry can
// refer to it. A new window therefore goes before AddMainScreen if it needs a button, and anything
// that uses the button, the main screen or the rewards controller goes after the line that creates
// it. The captured references in the open callbacks point at controllers in the tree under root,
// not at locals of this function.
void BuildMainScene(Object& root, GameContent& content, GameState& state, PlayFab& playFab,
                    const OnlineServices& online) {
    // Made before all else, because these rules are the shared way to the state and the
    // configuration for nearly every call below.
    OfflineGameService& rules =
        AddCoreComponents(root.AddChild("core"), content.configuration, state, content.localization, playFab);
    AddPresentationComponents(root.AddChild("presentation"), rules);
    AddArenaNetwork(root, online.rooms, online.roomsConnection);
    Object& ground = AddMeadow(root);
    Battle battle = AddBattle(root, rules, {.enemyExtras = AddMonsterLoot});
    AddPhotonPlayer(PhotonNetwork::Instance(root.GetScene()), battle.field, state);
    // The arena scenes and the lobby copy what they need of it.
    const ArenaContent arenas = LoadArenaContent(ContentFolder());
    AddArenaScenes(PhotonNetwork::Instance(root.GetScene()), battle.field, ground, rules, arenas);
    SettingsController& settings = AddAccounts(root, rules, content, online);
    SupportScreens support = AddSupport(root, rules, online, settings);
    // May be null. Each later use tests it first, so a scene without advertising is built by the
    // same path.
    RewardedAdsController* ads = AddAdvertisements(root, rules, online, settings, battle.death);
    // Filled as the windows are created. The main screen walks each list from front to back, so
    // the order of the push_back calls is the order of the buttons: hero, bag, forge, soul,
    // friends and shop along the bottom.
    MainMenu menu;
    HeroController& hero = AddHeroScreens(root, rules, battle.heroSide);
    menu.navigation.push_back({.id = "hero",
                               .icon = "icons/hero",
                               .captionKey = "Menu.Hero",
                               .stage = 1,
                               .window = &hero,
                               .open = [&hero] { hero.Open(); }});
    // The bag comes before the forge because AddBlacksmithScreens takes it as an argument. Its
    // entry also passes the address of menuItem, a handle that stays unset until AddMainScreen
    // makes the button; AddLoot reads it after that.
    InventoryController& bag = AddInventoryScreens(root, rules, battle.heroSide);
    menu.navigation.push_back({.id = "bag",
                               .icon = "icons/bag",
                               .captionKey = "Menu.Bag",
                               .stage = 1,
                               .window = &bag,
                               .open = [&bag] { bag.Open(); },
                               .button = &bag.menuItem});
    BlacksmithController& forge = AddBlacksmithScreens(root, rules, battle.heroSide, bag);
    menu.navigation.push_back({.id = "forge",
                               .icon = "icons/forge",
                               .captionKey = "Menu.Forge",
                               .stage = 2,
                               .window = &forge,
                               .open = [&forge] { forge.Open(); }});
    SoulController& soul = AddSoulScreens(root, rules);
    AddSoulCompanion(battle.field, battle.heroes, soul, rules);
    menu.navigation.push_back({.id = "soul",
                               .icon = "icons/soul",
                               .captionKey = "Menu.Soul",
                               .stage = SoulStage,
                               .window = &soul,
                               .open = [&soul] { soul.Open(); }});
    // Along the bottom: the online-time gift stands under the right-hand buttons, and the left ones are full.
    FriendsController& friends = AddFriendsScreen(root, rules);
    menu.navigation.push_back({.id = "friends",
                               .icon = "icons/friends",
                               .captionKey = "Friends.Menu",
                               .stage = 3,
                               .window = &friends,
                               .open = [&friends] { friends.Open(); },
                               .button = &friends.menuButton});
    ShopController& shop = AddShopScreens(root, rules);
    if (ads) shop.adsController = *ads;
    // The link-email window is optional in the settings, so the shop is given it only when it is
    // there.
    if (settings.linkEmailController) shop.linkEmailWindow = *settings.linkEmailController;
    menu.navigation.push_back({.id = "shop",
                               .icon = "icons/shop",
                               .captionKey = "Menu.Shop",
                               .stage = 2,
                               .window = &shop,
                               .open = [&shop] { shop.Open(); }});
    PersonalBossController& boss = AddPersonalBoss(root, rules, battle, ground);
    menu.left.push_back({.id = "boss",
                         .icon = "icons/skull",
                         .captionKey = "Menu.Boss",
                         .stage = 3,
                         .window = &boss,
                         .open = [&boss] { boss.Open(); },
                         .button = &boss.menuButton});
    KnowledgeSearchController& search = AddKnowledgeSearchScreen(root, rules);
    // The same stage goes to the menu button and to the knowledge collection in the soul window.
    // Were one changed without the other, the two would disagree about when the search opens: with
    // 6 here and 7 there, the button would unlock a stage before the collection expects it.
    const int searchStage = 6;
    soul.knowledgeItemsCollectionController->knowledgeSearch = search;
    soul.knowledgeItemsCollectionController->searchStage = searchStage;
    menu.left.push_back({.id = "search",
                         .icon = "icons/key",
                         .captionKey = "Search.Menu",
                         .stage = searchStage,
                         .window = &search,
                         .open = [&search] { search.Open(); }});
    LootExchangeController& exchange = AddLootExchangeScreen(root, rules);
    menu.left.push_back({.id = "exchange",
                         .icon = "icons/exchange",
                         .captionKey = "Menu.Exchange",
                         .stage = 4,
                         .window = &exchange,
                         .open = [&exchange] { exchange.Open(); }});
    RouletteController& roulette = AddRouletteScreen(root, rules);
    // The roulette gets a function rather than the settings controller, so it can mute this one
    // sound and needs to know nothing else of the settings.
    roulette.mutePrimaryFeatureSound = [&settings](bool mute) { settings.MutePrimaryFeatureSound(mute); };
    roulette.crashReporter = &online.crashReporter;
    menu.right.push_back({.id = "roulette",
                          .icon = "icons/roulette",
                          .captionKey = "Roulette.Menu",
                          .stage = 3,
                          .window = &roulette,
                          .open = [&roulette] { roulette.Open(); }});
    QuestsController& quests = AddQuestsScreen(root, rules, DefaultQuestCollection());
    menu.right.push_back({.id = "quests",
                          .icon = "icons/quests",
                          .captionKey = "Quests.Menu",
                          .stage = 2,
                          .window = &quests,
                          .open = [&quests] { quests.Open(); }});
    // The one entry whose callback does not call Open: from the menu, the ranking is opened at
    // option 0 every time.
    RankingController& ranking = AddRankingScreen(root, rules);
    // On the left: the online-time gift stands under the right-hand buttons.
    menu.left.push_back({.id = "ranking",
                         .icon = "icons/ranking",
                         .captionKey = "Ranking.Menu",
                         .stage = 5,
                         .window = &ranking,
                         .open = [&ranking] { ranking.OpenAtOption(0); }});
    // Only the first half of the lobby, made now so that it can have a menu entry. BindArenaLobby
    // completes it at the very end, because it needs the main screen.
    BattlesController& arena = AddArenaLobby(root, rules, battle, arenas);
    menu.left.push_back({.id = "arena",
                         .icon = "icons/arena",
                         .captionKey = "Arena.Menu",
                         .stage = 5,
                         .window = &arena,
                         .open = [&arena] { arena.Open(); }});
    // Turns the collected entries into buttons, and in doing so points bag.menuItem,
    // friends.menuButton and boss.menuButton at theirs. Entries pushed after this line would have
    // no button.
    Object& mainScreen = AddMainScreen(root, settings, menu);
    // Hands the main screen to the boss as one of the objects it disables, which is possible only
    // now that the screen exists.
    boss.disabledObjects.emplace_back(mainScreen);
    AddPremiumStatus(mainScreen, rules);
    SpecialEventsController& offerBar = AddSpecialEvents(mainScreen);
    BoosterController& boosters = AddBoosterScreens(root, mainScreen, rules, battle.heroSide, 2);
    if (ads) boosters.boosterInfoController->adsController = *ads;
    // The item actions controller gets its partners in three places, each once the partner exists:
    // the speed-up here, the rewards and the bonus box further down.
    root.GetScene().Require<InventoryItemActionsController>().speedupController =
        AddSpeedup(root, mainScreen, rules);
    // The badges and the loot below dereference button handles that AddMainScreen has just set.
    // Moved above that call, they would dereference handles that do not point at anything yet.
    AddPersonalBossBadge(*boss.menuButton, boss);
    AddFriendsBadge(*friends.menuButton, friends);
    AddLoot(battle.field, rules, *bag.menuItem);
    // One level-up event serves the hero in the field, the hero window and the friends'
    // leaderboard, so none of the three has to know of the others.
    auto& level = UserInfoController::Instance(root.GetScene());
    level.onLevelUpStatic.Add(battle.heroSide, &PlayerContext::OnLevelUp);
    level.onLevelUpStatic.Add(hero, &HeroController::OnLevelUpped);
    level.onLevelUpStatic.Add(friends, &FriendsController::UpdateLevelLeaderboard);
    AddLevelUpBanner(root, level);
    AddHeroCreation(root, rules);
    // The boss takes the rewards controller straight from the call that adds its screen, and the
    // lines below look up the scene's instance. That is why search, exchange, roulette, ranking
    // and bag, all created earlier, get this link only from here on.
    boss.rewardsController = AddRewardsScreen(root, rules.gameConfiguration);
    support.rate.rewardsController = RewardsController::Instance(root.GetScene());
    search.rewardsController = RewardsController::Instance(root.GetScene());
    exchange.rewardsController = RewardsController::Instance(root.GetScene());
    roulette.rewardsController = RewardsController::Instance(root.GetScene());
    AddPaidOffers(root, rules, shop, RewardsController::Instance(root.GetScene()), offerBar);
    AddPlans(root, rules, shop, RewardsController::Instance(root.GetScene()), offerBar);
    ranking.rewardsController = RewardsController::Instance(root.GetScene());
    bag.rewardsController = RewardsController::Instance(root.GetScene());
    GiftLogOf(friends).rewardsController = RewardsController::Instance(root.GetScene());
    root.GetScene().Require<InventoryItemActionsController>().rewardsController =
        RewardsController::Instance(root.GetScene());
    // The forge was built long before the feed, so its link to the chat is filled in here.
    ChatController& feed = AddSystemFeed(root, rules);
    forge.chatController = feed;
    // Null without game service settings. The feed and the friend service are linked only when it
    // exists, while the purchases, the player card and the notifications receive the pointer
    // itself and have to cope with null.
    GameServiceApi* gameService = online.gameService ? &AddGameService(root, playFab, content.configuration,
                                                                       *online.gameService, online.serverUrl)
                                                     : nullptr;
    if (gameService) feed.gameServiceApi = *gameService;
    // Stands after the rewards screen because it ends by initialising the store, and gems granted
    // from then on are shown through the rewards controller.
    BindPurchases(root, shop, rules, online, gameService);
    AddPlayerCardScreen(root, rules, gameService);
    if (gameService) FriendService::Instance(root.GetScene()).gameServiceApi = *gameService;
    // Outside the condition above: the player info gets the friend service whether or not there is
    // a game service behind it.
    PlayerInfoController::Instance(root.GetScene()).friendService = FriendService::Instance(root.GetScene());
    // The API pointer and the settings pointer agree: either both are null or both are set, since
    // the first is created only from the second.
    AddGlobalNotifications(root, rules, roulette, gameService, online.gameService, online.serverUrl);
    OfflineRewardController& offline = AddOfflineRewardScreen(root);
    // Beside the time away, where a player wonders how long the hero fights on without them.
    offline.offlineTimeAmount->Owner().Parent()->Spawn(ui::FaqButton("faq", support.faq, "Faq.TimeAway.Answer"));
    offline.playerController = battle.heroes;
    BonusBoxController& bonusBox = AddBonusBoxScreen(root, RewardsController::Instance(root.GetScene()));
    root.GetScene().Require<InventoryItemActionsController>().bonusBoxController = bonusBox;
    // These two windows did not exist when the shop and the boosters were given their
    // advertisements, so the test is repeated for them.
    if (ads) {
        offline.adsController = *ads;
        bonusBox.adsController = *ads;
    }
    AddOnlineRewardsScreen(root).rewardsController = RewardsController::Instance(root.GetScene());
    AddLoadRewards(root, rules);
    // The second half of the lobby's setup, now that the main screen it is bound to has been
    // built.
    BindArenaLobby(arena, mainScreen, battle);
}

}  // namespace quellmor

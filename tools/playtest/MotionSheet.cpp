/*
 * Sets up a made-up hero on the game's real content and rules, and a page whose tabs call those
 * rules and the notification controllers. AddGame fills the scene's SheetData, adds the core
 * components with it and then the presentation, which needs the rules. BuildMotionSheet passes
 * these rules to Controls, which lays out the tabs. The button builders capture the rules and
 * controllers by reference, so these have to last as long as the page's buttons.
 */
#include "playtest/MotionSheet.h"

#include "core/CoreComponents.h"
#include "core/content/GameContent.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Files.h"
#include "platform/world/Sprite.h"
#include "presentation/PresentationComponents.h"
#include "presentation/balance/BalanceScreen.h"
#include "presentation/gates/RequireStageAdapter.h"
#include "presentation/input/InputScreen.h"
#include "presentation/input/LongPressButton.h"
#include "presentation/notifications/CountdownScreen.h"
#include "presentation/notifications/NotificationController.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/tabs/TabScreen.h"
#include "presentation/text/LManager.h"
#include "presentation/views/Landscape.h"

namespace quellmor {
namespace {

using ui::Node;

/// Where blows land, and where the killer stands.
constexpr Vec2 Victim{1.2f, -0.2f};
constexpr Vec2 Killer{-1.4f, -0.2f};

// Stands in for the account service that AddCoreComponents asks for. It reports an empty id and
// has nothing to forget, while a call that would be sent throws, so that a button which needs an
// account shows itself at once.
class NoAccounts final : public PlayFab {
    std::string PlayFabId() const override { return {}; }
    void ForgetAllCredentials() override {}
    void Send(AnyPlayFabCall) override { throw std::logic_error("The style sheet has no account service"); }
};

// AddGame unpacks these members by position, so adding, removing or moving one means changing its
// structured binding too.
struct SheetData {
    GameContent content = LoadContent(ContentFolder());
    GameState state;
    NoAccounts accounts;
};

Node Try(const char* id, const char* caption, Object& page, std::function<void()> action,
         Style style = Style::Secondary) {
    return ui::Button(id, Text::Literal(caption), style).OnClick(page, std::move(action));
}

ui::TabPage Tab(const char* id, const char* caption, std::vector<Node> buttons) {
    return {ui::TabOption(id, Text::Literal(caption)),
            ui::Grid({.gap = Theme::Gap, .columns = 3}).Children(std::move(buttons))};
}

std::vector<Node> BattleButtons(Object& page, OfflineGameService& rules) {
    auto& notices = NotificationController::Instance(rules);
    auto& countdown = page.Require<RadialFillNotificationController>();
    // Each button keeps its own copy of the notice, since the parameter is gone by the time of the
    // tap.
    const auto hit = [&](HitNotice notice) { return [&notices, notice] { notices.OnHitResult(notice); }; };
    return {
        Try("hit", "Hit", page, hit({.position = Victim, .damage = 612.7f})),
        Try("critical", "Critical", page, hit({.position = Victim, .damage = 4820, .isCrit = true})),
        Try("block", "Block", page, hit({.position = Victim, .damage = 96, .isBlocked = true})),
        Try("miss", "Miss", page, hit({.position = Victim, .isHit = false})),
        Try("kill", "Kill", page,
            [&] {
                notices.OnKillResult({Killer, PlayerType::Mob, 52});
            }),
        Try("wave", "Countdown", page, [&] { countdown.TryEnable([&] { rules.AwardExp(10, false); }, 2); }),
    };
}

// The hero starts with 600 gold and 120 gems. Two payments of 250 gold leave 100, too little for a
// third, and one payment of 100 gems leaves 20, so a few taps also reach the case where the
// balance falls short.
std::vector<Node> BalanceButtons(Object& page, OfflineGameService& rules) {
    return {
        Try(
            "earn-gold", "Gold", page, [&] { rules.AwardGold(340, true, true, false); }, Style::Primary),
        Try(
            "earn-gems", "Gems", page, [&] { rules.AwardGems(20, true, true, false); }, Style::Primary),
        Try(
            "earn-arena", "Arena", page,
            [&] {
                rules.AwardArenaCoins(15, true, true, false);
                rules.AwardEmblemPoints(3, true, true, false);
            },
            Style::Primary),
        Try(
            "pay-gold", "Pay gold", page, [&] { rules.TryConsumeGold(250, true); }, Style::Price),
        Try(
            "pay-gems", "Pay gems", page, [&] { rules.TryConsumeGems(100, true); }, Style::Price),
        Try("hold", "Hold", page, [&] { rules.AwardGems(1, true, true, false); }).With<LongPressButton>(),
    };
}

std::vector<Node> MessageButtons(Object& page, OfflineGameService& rules) {
    const auto switchLanguage = [&rules] {
        Language& language = rules.localization.language;
        // Any language but English turns into English, so the button goes back and forth between
        // the two. The new value is written through the reference before the event is raised, so
        // that listeners already find it in the localization.
        language = language == Language::En ? Language::Ru : Language::En;
        LManager::Instance(rules).onLanguageChanged.Raise(language);
    };
    // The error's text is looked up inside the lambda, on each tap, so it follows the language
    // button.
    return {
        ui::WithTooltip(ui::Button("hint", Text::Literal("Hint"), Style::Secondary),
                        Text::Key("Errors.PurchaseLimitExceeded"), Align::Start),
        Try(
            "error", "Error", page,
            [&] { rules.PublishError(rules.localization.GetLocalized("Errors.PurchaseLimitExceeded")); },
            Style::Danger),
        Try("info", "Info", page,
            [&] {
                // One long message in both alphabets, which stays the same in either language.
                rules.PublishNotification(
                    "Your hero fights on while you are away. Ваш герой сражается, пока вас нет, и копит золото.");
            }),
        ui::Button("locked", Text::Literal("Locked"), Style::Secondary).With<RequireStageButtonAdapter>(5),
        Try("window", "Window", page, [&] { page.Require<PopupController>().Open(); }),
        Try("language", "Language", page, switchLanguage),
    };
}

Node Controls(Object& page, OfflineGameService& rules) {
    Node topBar = ui::Row({.gap = Theme::Padding, .padding = {Theme::Padding, 0, 72, 6}},
                          ui::Button("back", Text::Literal("Back"), Style::Secondary).Name("back").Size(96, 44),
                          ui::Spacer(), ui::BalanceCounters())
                      .Height(72)
                      .Background("ui/header");
    Node countdown =
        ui::Countdown(page.Require<RadialFillNotificationController>(), "countdown", "icons/hourglass");
    Node tabs = ui::TabbedPages({Tab("battle", "Battle", BattleButtons(page, rules)),
                                 Tab("balance", "Balance", BalanceButtons(page, rules)),
                                 Tab("messages", "Messages", MessageButtons(page, rules))});
    return ui::Column({}, std::move(topBar), ui::Spacer(), std::move(countdown).At(Anchor::Top, {0, -200}),
                      ui::Panel(std::move(tabs)).Margin(Theme::Gap).Pointer(PointerMode::Block))
        .Id("motion");
}

OfflineGameService& AddGame(Object& object) {
    // Bound by reference, so the class and balances set below go into the scene's own data, before
    // the core components are given it.
    auto& [content, state, accounts] = object.GetScene().Local<SheetData>();
    state.playerClass = PlayerClass::Warrior;
    state.balanceGold = 600;
    state.balanceGems = 120;
    auto& rules = AddCoreComponents(object, content.configuration, state, content.localization, accounts);
    AddPresentationComponents(object, rules);
    rules.BeforeGameLoaded();
    // This made-up hero must never replace the one in the player's folder.
    rules.StopSaving();
    return rules;
}

}  // namespace

// The game comes first because the page's buttons need its rules. It is not a child of the page,
// so deactivating the page does not take the game with it.
Object& BuildMotionSheet(Object& root) {
    OfflineGameService& rules = AddGame(root.AddChild("game"));
    return root.Spawn([&](Object& page) {
        page.SetActive(false);
        for (const char* layer : LandscapeLayers) page.AddChild().Add<Sprite>(layer);
        // Controls and BattleButtons require this controller while the page is being built, so it
        // has to be added before them. PopupController can come later, because the window button
        // only asks for it when tapped.
        page.Add<RadialFillNotificationController>();
        page.Spawn(ui::Screen(Theme::Order::Hud, Controls(page, rules)));
        page.Spawn(
            ui::Popup(page.Add<PopupController>(), "window", Text::Literal("Window"),
                      ui::Label(Text::Key("Errors.RequireStage", {12}), Theme::PaperBody).Id("text").Height(80)));
    });
}

}  // namespace quellmor

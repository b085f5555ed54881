#include "arena/lobby/LobbyScreen.h"

#include <algorithm>
#include <cmath>

#include "arena/currency/CurrencyViews.h"
#include "arena/match/ArenaContent.h"
#include "arena/results/BattleRewardsScreen.h"
#include "economy/boosters/BoosterController.h"
#include "economy/online/OnlineRewardsController.h"
#include "economy/speedup/GameplaySpeedupController.h"
#include "platform/engine/Engine.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/soul/SoulCharacter.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float CardArtSize = 84;
constexpr float CardButtonWidth = 118;
/// Over the foot of the field, clear of the stage's banner and of the skill bar, where the panel of a search rests.
constexpr float MatchingBottom = 234;
constexpr int MatchingOrder = Theme::Order::Hud + 4;
/// How fast the panel of a search follows the lobby's window, as a share of the way each second.
constexpr float MatchingGlide = 14;
constexpr float SlideSeconds = 0.3f;
/// Far enough for anything at an edge to be out of sight.
constexpr float OutOfSight = 320;

struct CardLook {
    std::string id;
    std::string picture;
    std::string cell;
    std::string nameKey;
    std::string rulesKey;
};

Node Figure(std::string id, std::string icon, Node label) {
    return ui::Pill(ui::Row({.gap = 6}, ui::Icon(std::move(icon), 20), std::move(label))).Id(std::move(id));
}

Node PlayButtons(BattlePreviewItem& card, int requiredStage) {
    Node lock = ui::Icon("icons/lock", 24).At(Anchor::TopRight, {6, 6});
    Node play = ui::Button("play", Text::Key("Arena.Play"), Style::Primary)
                    .Width(CardButtonWidth)
                    .Into(card.playButton)
                    .Do([requiredStage, lock = std::move(lock), &card](Object& button) {
                        // The lobby asks the gate itself, so that a locked card tells which stage opens it.
                        auto& gate = button.Add<RequireStageButtonAdapter>(requiredStage);
                        gate.manual = true;
                        gate.items = {button.Spawn(lock)};
                        card.requireStageAdapter = gate;
                    });
    Node cancel = ui::Button("cancel", Text::Key("Arena.Cancel"), Style::Danger)
                      .Width(CardButtonWidth)
                      .Into(card.cancelButton)
                      .Hidden();
    return ui::Stack({}, std::move(play), std::move(cancel));
}

Node Card(BattlePreviewItem& card, const CardLook& look, int requiredStage) {
    Node art = ui::Stack({}, ui::Icon(look.picture, CardArtSize - 16).Into(card.icon))
                   .Size(CardArtSize)
                   .Background(look.cell);
    Node score =
        Figure("score", "icons/ranking", ui::Label(Text::Literal("0"), Theme::SmallLabel).Into(card.rankScoreView));
    Node attempts =
        Figure("attempts", "icons/energy",
               ui::Label(Text::Key("Arena.Attempts", {TextArgument("0"), TextArgument("0")}), Theme::SmallLabel)
                   .Into(card.attemptPointsView));
    Node about = ui::Column(
        {.gap = 4, .align = Align::Start},
        ui::Label(Text::Key(look.nameKey), Theme::PaperLabel.Sized(18)).Id("name").Into(card.description),
        ui::Label(Text::Key(look.rulesKey),
                  Theme::PaperBody.Colored(Theme::MutedOnPaper).Sized(13).Aligned(Align::Start))
            .Id("rules"),
        ui::Row({.gap = 6}, std::move(score), std::move(attempts)));
    return ui::ListRow(ui::Row({.gap = Theme::Padding}, std::move(art), std::move(about).Grow(),
                               PlayButtons(card, requiredStage)))
        .Id(look.id);
}

Node Lobby(BattlesController& lobby, const std::vector<std::pair<CardLook, int>>& cards) {
    Node list = ui::Column({.gap = Theme::Gap});
    for (std::size_t i = 0; i < cards.size(); ++i)
        list = std::move(list).Child(Card(*lobby.previewItems[i], cards[i].first, cards[i].second));
    return ui::Column({.gap = Theme::Padding}, ArenaCurrencies(lobby.gameState), std::move(list),
                      ui::Label(Text::Key("Arena.Hint"),
                                Theme::PaperBody.Colored(Theme::MutedOnPaper).Aligned(Align::Centre).Sized(13))
                          .Id("hint"));
}

Node BuyPopupContent(BuyArenaAttemptsController& buy) {
    Node price = ui::Row({.gap = 6, .justify = Align::Centre}, ui::Icon("icons/gem", 26),
                         ui::Label({}, Theme::ButtonText).Id("price").Into(buy.priceView));
    return ui::Column({.gap = Theme::Padding, .align = Align::Centre},
                      ui::Stack({}, ui::Icon("ui/rays", 150).Setup<Image>([](Image& rays) {
                          rays.color = Theme::Trim.WithAlpha(0.6f);
                      }),
                                ui::Icon("icons/energy", 72))
                          .Size(120),
                      ui::Label(Text::Key("Arena.Buy.Text"), Theme::PaperBody.Aligned(Align::Centre)).Id("text"),
                      ui::Button("buy", std::move(price), Style::Price).Width(200).Into(buy.buyButton));
}

/// The panel of a search, at the foot of the field; it stays there while the lobby is closed.
Node MatchingPanel(BattleMatchingInfoController& matching, BattlesController& lobby) {
    const TextStyle line = Theme::SmallLabel.Aligned(Align::Start);
    Node info = ui::Column(
        {.gap = 2, .align = Align::Start},
        ui::Label(Text::Key("Arena.Matching.Arena", {TextArgument("")}), Theme::LabelText.Aligned(Align::Start))
            .Id("arena")
            .Into(matching.battleTypeView),
        ui::Row({.gap = Theme::Padding},
                ui::Label(Text::Key("Arena.Matching.Players", {TextArgument("1"), TextArgument("2")}), line)
                    .Id("players")
                    .Into(matching.playersCountView),
                ui::Label(Text::Key("Arena.Matching.Time", {TextArgument("00s")}), line.Colored(Theme::Highlight))
                    .Id("time")
                    .Into(matching.awaitTimeView)));
    Node cancel = ui::Button("cancel", Text::Key("Arena.Cancel"), Style::Danger)
                      .Width(110)
                      .OnClick(lobby, &BattlesController::CancelMatching)
                      .OnClick(matching, &BattleMatchingInfoController::CancelMatching);
    Node panel = ui::Row({.gap = Theme::Padding, .padding = {Theme::Padding, Theme::Gap}},
                         ui::Icon("icons/arena", 44), std::move(info).Grow(), std::move(cancel))
                     .Width(Theme::PopupWidth)
                     .Background("ui/panel")
                     .At(Anchor::Bottom, {0, MatchingBottom})
                     .Pointer(PointerMode::Block);
    return ui::Screen(MatchingOrder, ui::Stack({}, std::move(panel)).Id("matching").Pointer(PointerMode::Ignore))
        .Pointer(PointerMode::Ignore);
}

/// While the lobby shows, the panel of a search is drawn over it, under its window where the window reaches down
/// to the panel's place: the lobby's shade and frame never cover what was found or the way to cancel. Other
/// windows still open over both.
class MatchingOverLobby final : public Component {
public:
    Handle<Canvas> lobby;
    Handle<Object> window;
    Handle<Widget> panel;

    void OnLateUpdate(float) override {
        const bool over = lobby->Enabled();
        Owner().Require<Canvas>().order = over ? lobby->order.value_or(Theme::Order::Popup) + 1 : MatchingOrder;
        const float bottom = over ? std::min(MatchingBottom, UnderWindow()) : MatchingBottom;
        const float at = panel->GetPlacement().offset.y;
        if (at == bottom) return;
        const float step = (bottom - at) * std::min(1.0f, MatchingGlide * GetEngine().time.realDelta);
        // The panel moves only while it shows, and otherwise waits where it is wanted.
        panel->EditPlacement().offset.y =
            panel->Owner().ActiveInScene() && std::abs(bottom - at) > 0.5f ? at + step : bottom;
    }

private:
    /// The highest the panel's foot may be, over the foot of the screen, for its top to stay a gap under the
    /// window. The window's own motion as it opens is left out.
    float UnderWindow() const {
        const Object& area = *panel->Owner().Parent();
        const Vec2 centre = area.WorldMatrix().Inverse() * window->WorldPosition();
        const float windowFoot = centre.y - window->Require<Widget>().Size().y / 2;
        const float areaFoot = -area.Require<Widget>().Size().y / 2;
        return windowFoot - areaFoot - Theme::Gap - panel->Size().y;
    }
};

/// Over the arena until its fight starts: an opponent who never becomes ready must not keep the player there.
Node LeaveControl(BattlesController& lobby) {
    Node panel =
        ui::Row({.gap = Theme::Padding, .padding = {Theme::Padding, Theme::Gap}},
                ui::Label(Text::Key("Arena.Leave.Waiting"), Theme::SmallLabel.Aligned(Align::Start).Wrapped())
                    .Id("waiting")
                    .Grow(),
                ui::Button("leave", Text::Key("Arena.Leave"), Style::Danger)
                    .Width(110)
                    .OnClick(lobby, &BattlesController::LeaveMatch))
            .Width(Theme::PopupWidth)
            .Background("ui/panel")
            .At(Anchor::Top, {0, -Theme::Padding})
            .Pointer(PointerMode::Block);
    return ui::Screen(Theme::Order::Popup - 1,
                      ui::Stack({}, std::move(panel)).Id("arena-leave").Pointer(PointerMode::Ignore))
        .Pointer(PointerMode::Ignore)
        .Hidden();
}

SlideComponentItem SlideItem(Object& object, Vec2 away) {
    return {.rectTransform = object.Get<Widget>(), .startPosition = away, .endPosition = {}};
}

/// Figures of the stage that are no widgets, such as the soul companion, go while the main screen is away and come
/// back with it, unless they were hidden already. A figure that shows itself meanwhile, as the companion does
/// when a hero is made, is hidden again.
class HiddenWithMainScreen final : public Component {
public:
    Handle<SlideComponent> mainScreen;
    std::vector<Handle<Object>> objects;

    void OnUpdate(float) override {
        // They go as soon as the screen starts to leave, and come back once it is all back.
        const bool shown = mainScreen->isOn && mainScreen->transitionStatus == TransitionStatus::Idle;
        _hidden.resize(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Object* object = objects[i].Get();
            if (!object) continue;
            if (shown) {
                if (_hidden[i]) object->SetActive(true);
                _hidden[i] = false;
            } else if (object->Active()) {
                object->SetActive(false);
                _hidden[i] = true;
            }
        }
    }

private:
    /// Which of the objects this hid, and so gives back.
    std::vector<bool> _hidden;
};

}  // namespace

BattlesController& AddArenaLobbyScreens(Object& parent, OfflineGameService& rules, const ArenaContent& arenas) {
    Object& object = parent.AddChild("arena lobby");
    object.Add<PhotonConnectHandler>();
    auto& lobby = object.Add<BattlesController>(rules);

    const std::vector<std::pair<CardLook, int>> cards{
        {{"duel", "arena-cards/duel", "ui/cell-rare", "Arena.Duel.Name", "Arena.Duel.Rules"},
         arenas.duel.requiredStage},
        {{"control-point", "arena-cards/control-point", "ui/cell-epic", "Arena.ControlPoint.Name",
          "Arena.ControlPoint.Rules"},
         arenas.controlPoint.requiredStage}};
    for (const ArenaDefinition* arena : {&arenas.duel, &arenas.controlPoint}) {
        auto& card = object.AddChild(std::string(NameOf(arena->definition.type))).Add<BattlePreviewItem>();
        card.definition = arena->definition;
        card.sceneTemplate = std::string(NameOf(arena->definition.type));
        lobby.previewItems.emplace_back(card);
    }

    Object& lobbyScreen = object.Spawn(ui::Popup(lobby, "arena", Text::Key("Arena.Title"), Lobby(lobby, cards)));
    for (const Handle<BattlePreviewItem>& card : lobby.previewItems) {
        card->cancelButton->onClick.Add(lobby, &BattlesController::CancelMatching);
    }

    auto& buy = object.AddChild("buy attempts").Add<BuyArenaAttemptsController>(rules.gameConfiguration);
    buy.battlesController = lobby;
    buy.Owner().Spawn(ui::Popup(buy, "arena-buy", Text::Key("Arena.Buy.Title"), BuyPopupContent(buy)));
    lobby.buyArenaAttemptsController = buy;

    auto& matching = object.AddChild("matching").Add<BattleMatchingInfoController>();
    lobby.matchingInfoController = matching;
    for (const Handle<BattlePreviewItem>& card : lobby.previewItems) {
        card->cancelButton->onClick.Add(matching, &BattleMatchingInfoController::CancelMatching);
    }
    Object& screen = matching.Owner().Spawn(MatchingPanel(matching, lobby));
    Object& panel = screen.Child(0).Child(0);
    auto& slide = panel.Add<SlideComponent>();
    slide.duration = SlideSeconds;
    slide.items.push_back(SlideItem(panel, {0, -OutOfSight}));
    matching.ownPanel = slide;
    panel.SetActive(false);
    auto& overLobby = screen.Add<MatchingOverLobby>();
    overLobby.lobby = lobby.canvas;
    overLobby.window = *lobbyScreen.Find("window");
    overLobby.panel = panel.Require<Widget>();

    lobby.leaveControl = object.Spawn(LeaveControl(lobby));
    return lobby;
}

BattlesController& AddArenaLobby(Object& parent, OfflineGameService& rules, const Battle& battle,
                                 const ArenaContent& arenas) {
    BattlesController& lobby = AddArenaLobbyScreens(parent, rules, arenas);
    BattleMatchingInfoController& matching = *lobby.matchingInfoController;
    matching.levelController = battle.levels;
    matching.playerController = battle.heroes;
    matching.stageTeams = {battle.heroSide, battle.scene.waveSide, battle.scene.bossSide};

    BattleRewardsController& results = AddBattleRewardsScreen(parent, rules.gameConfiguration);
    results.onOpen.Add(lobby, &BattlesController::BattleCompleted);
    // Back where the match was entered from.
    results.onClosed.Add(lobby, &BattlesController::Open);
    return lobby;
}

void BindArenaLobby(BattlesController& lobby, Object& mainScreen, const Battle& battle) {
    Scene& scene = mainScreen.GetScene();
    lobby.boosterController = BoosterController::Instance(scene);
    lobby.speedupController = GameplaySpeedupController::Instance(scene);

    auto& slide = lobby.Owner().Add<SlideComponent>();
    slide.duration = SlideSeconds;
    slide.isOn = true;
    if (Object* main = FindWidget(mainScreen, "main")) {
        // The bars leave by the nearest edge; what else the screen holds goes with its canvas.
        slide.items.push_back(SlideItem(main->Child(0), {0, OutOfSight}));
        for (const auto& [id, away] : {std::pair{"menu", Vec2{0, -OutOfSight}},
                                       {"left", Vec2{-OutOfSight, 0}},
                                       {"right", Vec2{OutOfSight, 0}}}) {
            if (Object* side = FindWidget(*main, id)) slide.items.push_back(SlideItem(*side, away));
        }
        if (!slide.items.empty()) slide.items.back().canvas = mainScreen.Get<Canvas>();
    }
    if (Object* stage = FindWidget(battle.hud, "stage")) slide.items.push_back(SlideItem(*stage, {0, OutOfSight}));
    // The online-time gift has a screen of its own, and is not to be claimed in the middle of a fight.
    if (auto* gift = scene.Find<OnlineRewardsController>(); gift && gift->claimRewardButton && gift->panel) {
        SlideComponentItem item = SlideItem(gift->claimRewardButton->Owner(), {OutOfSight, 0});
        item.canvas = gift->panel->Get<Canvas>();
        slide.items.push_back(item);
    }
    auto& figures = lobby.Owner().Add<HiddenWithMainScreen>();
    figures.mainScreen = slide;
    if (auto* soul = scene.Find<SoulCharacter>()) figures.objects.emplace_back(soul->Owner());
    lobby.matchingInfoController->uiElements = slide;
    if (auto* emblems = scene.Find<EmblemScoreController>()) BindEmblems(*emblems, lobby.Owner(), lobby);
}

}  // namespace quellmor

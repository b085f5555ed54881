/*
 * Runs the boss window and the fight it starts. AttackBossClicked takes a ticket, swaps the scene
 * and the stage and opens the damage counter; hits then feed the tally through OnHitResult. The
 * fight ends either in OnPersonalBossStageCompleted, which picks the stage to return to, or in
 * OnUpdate, when another stage has taken over. Both lead to EndFight, which settles, pays, saves
 * and leads back to the window. _fighting guards this path against a second start or a second
 * settlement.
 */
#include "battle/personalboss/PersonalBossController.h"

#include <limits>

#include "battle/fighters/BaseCharacter.h"
#include "battle/spawning/TeamContexts.h"
#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/text/NumberText.h"
#include "core/util/Rounding.h"
#include "platform/base/Numbers.h"
#include "presentation/gates/RequireStageAdapter.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {
namespace {

constexpr NormalizationSettings StatValues{.ThousandMinValue = 10000};

void SetArgs(const Handle<Label>& label, TextArguments arguments) {
    if (label) label->Owner().Require<LocalizedText>().SetArgs(std::move(arguments));
}

}  // namespace

// attackButton is used unchecked here, so it has to be bound before this runs.
void PersonalBossController::OnCreate() {
    _rules.onItemAwarded.Add(*this, &PersonalBossController::OnItemAwarded);
    _rules.onHit.Add(*this, &PersonalBossController::OnHitResult);
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &PersonalBossController::OnGameLoaded);
    StageEventsListener::Instance(*this).onStageCompleted.Add(*this, &PersonalBossController::UpdateBadge);
    onBeforeOpen.Add(*this, &PersonalBossController::UpdateUi);
    attackButton->onClick.Add(*this, &PersonalBossController::AttackBossClicked);
}

void PersonalBossController::OnGameLoaded() {
    UpdateBadge();
}

int PersonalBossController::TicketCount() const {
    return gameState.playerInventoryCollection.GetItemsCount(ticketItemId);
}

ItemStats PersonalBossController::GetBossStats() const {
    return PersonalBossStats(gameConfiguration.personalBossConfiguration, gameState.personalBossState.level);
}

void PersonalBossController::EnableSignNotification(bool enable) {
    if (notificationComponent) notificationComponent->Owner().SetActive(enable);
}

// A locked button shows its lock, not the tickets behind it.
void PersonalBossController::UpdateBadge() {
    const int tickets = TicketCount();
    // Without a menu button, or without a stage gate on it, the badge depends on the tickets
    // alone.
    const RequireStageAdapter* gate = menuButton ? menuButton->Get<RequireStageAdapter>() : nullptr;
    if (notificationCount) notificationCount->SetText(Utils::Normalize(std::int64_t{tickets}));
    EnableSignNotification(tickets > 0 && (!gate || gate->IsValid()));
}

void PersonalBossController::UpdateUi() {
    PersonalBossState& boss = gameState.personalBossState;
    // This writes to the game state itself: a share of zero or less counts as full health, so the
    // window never shows an empty bar.
    if (boss.bossHealthPercentage <= 0) boss.bossHealthPercentage = 1;
    const int tickets = TicketCount();
    attackButton->SetInteractable(tickets > 0);
    if (noTicketsView) noTicketsView->SetActive(tickets == 0);
    if (bossTicketsBalance) bossTicketsBalance->SetText(Utils::Normalize(std::int64_t{tickets}));
    for (const ItemStat& stat : GetBossStats()) {
        // A lookup with find, not [], so that a stat without a label adds no empty handle to the
        // map.
        const auto view = bossStats.find(stat.type);
        if (view != bossStats.end()) view->second->SetText(Utils::Normalize(stat.value, StatValues));
    }
    SetArgs(bossLevelView, {TextArgument(boss.level)});
    if (bossHealthPercentageView) {
        bossHealthPercentageView->SetText(FormatText("{0}%", {Utils::Round(boss.bossHealthPercentage * 100)}));
    }
    if (bossHealthProgressView) bossHealthProgressView->fillAmount = boss.bossHealthPercentage;
    ShowLastFight();
}

void PersonalBossController::ShowLastFight() {
    if (!lastFightView) return;
    // Hidden until this controller has seen a fight end, as _results is not part of the game
    // state.
    lastFightView->SetActive(_results.has_value());
    if (!_results) return;
    auto& text = lastFightText->Owner().Require<LocalizedText>();
    text.SetLocalizedKey(_results->killed ? "PersonalBoss.LastFightKilled" : "PersonalBoss.LastFight");
    text.SetArgs({Utils::Normalize(_results->totalDamage), Utils::Normalize(_results->gold)});
}

void PersonalBossController::OnItemAwarded(const ItemPtr& item) {
    if (!item || item->id != ticketItemId) return;
    UpdateBadge();
    // A closed window needs no refresh, because onBeforeOpen brings it up to date.
    if (canvas && canvas->Enabled()) UpdateUi();
}

void PersonalBossController::Open() {
    if (_fighting) return;
    PopupController::Open();
}

void PersonalBossController::AttackBossClicked() {
    if (_fighting) return;
    // Straight from the bag, without an item event; the end of the fight asks for the save.
    if (TicketCount() < 1) return;
    gameState.playerInventoryCollection.RemoveItem(ticketItemId, 1);
    UpdateBadge();
    _tally = {};
    // Set before the stage changes, so that hits and the stage's end count from its first moment.
    _fighting = true;
    onStart.Raise();
    SwitchScene(true);
    // Remembered before the switch, since afterwards runningStageType names the boss's own stage.
    _currentStageType = levelController->runningStageType;
    levelController->EnablePersonalBossStage();
    Close();
    UpdateTotalDamageUi();
    if (totalDamagePopup) totalDamagePopup->Open();
    if (battleTimeComponent) battleTimeComponent->StartTimer();
}

void PersonalBossController::SwitchScene(bool fighting) {
    for (const Handle<Object>& object : disabledObjects) {
        if (object) object->SetActive(!fighting);
    }
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        // Entry 1 is the lair: it shows during a fight, and the other backgrounds show outside
        // one.
        if (backgrounds[i]) backgrounds[i]->SetActive((i == 1) == fighting);
    }
}

void PersonalBossController::ApplyPersonalBossStats(CharacterStats& stats) const {
    // This replaces the whole struct, so it has to precede the lines that set single fields.
    stats = CharacterStats::Of(GetBossStats());
    stats.playerType = PlayerType::PersonalBoss;
    stats.playerClass = PlayerClass::None;
    stats.attackSpeed = baseBossStats.attackSpeed;
    stats.attackRadius = baseBossStats.attackRadius;
    stats.movementSpeed = baseBossStats.movementSpeed;
    // With 0.4 left, a boss of 5000 health enters with 2000; zero or less leaves it at full.
    const float left = gameState.personalBossState.bossHealthPercentage;
    // What it lost in earlier fights stays lost; its maximum stays whole.
    if (left > 0) stats.health *= left;
    stats.hasDebufImmunity = true;
}

void PersonalBossController::OnHitResult(const HitResult& hit) {
    const BaseCharacter* defender = hit.defender.Get();
    // The player type tells the boss apart, so hits on the hero or on other monsters stay out of
    // the tally.
    if (!_fighting || !defender || defender->stats.playerType != PlayerType::PersonalBoss) return;
    _tally.Record(hit.damage, defender->stats.health, defender->stats.maxHealth);
    UpdateTotalDamageUi();
}

void PersonalBossController::UpdateTotalDamageUi() {
    if (totalDamageView) totalDamageView->SetText(Utils::Normalize(_tally.totalDamage));
}

void PersonalBossController::OnPersonalBossStageCompleted() {
    if (!_fighting) return;
    if (bossTeamContext) bossTeamContext->DestroyMembers();
    // Any stage but the boss stage leads back to the default one.
    if (_currentStageType == StageType::BossStage) {
        levelController->EnableBossStage();
    } else {
        levelController->EnableDefaultStage();
    }
    EndFight();
}

// A stage that took the boss's place, such as the stage boss that a last kill had already called, ends the fight
// as it stands.
void PersonalBossController::OnUpdate(float) {
    if (_fighting && levelController->runningStageType != StageType::PersonalBossStage) {
        if (bossTeamContext) bossTeamContext->DestroyMembers();
        EndFight();
    }
}

void PersonalBossController::EndFight() {
    // Cleared first, because Open refuses while it is set.
    _fighting = false;
    if (battleTimeComponent) battleTimeComponent->Reset();
    if (totalDamagePopup) totalDamagePopup->Close();
    SwitchScene(false);

    // Settling and awarding come before the save, so that it covers the boss's new state and the
    // rewards. _results is filled before Open, whose refresh displays it.
    const Items rewards =
        SettleFight(gameState.personalBossState, _tally, gameConfiguration.personalBossConfiguration,
                    gameConfiguration.gameInventoryCollection, GetRandom());
    _results = PersonalBossResults{
        .totalDamage = _tally.totalDamage,
        .gold = GoldForDamage(_tally.totalDamage,
                              gameConfiguration.personalBossConfiguration.goldAmountDamageMultiplier),
        .killed = _tally.Killed()};
    for (const ItemPtr& item : rewards) _rules.AwardItem(*item, false);
    _rules.SaveGameState();

    RewardsWindow* window = rewardsController.Get();
    // A fight that earned nothing has no rewards to show, so the boss window opens at once.
    if (!window || rewards.empty()) return Open();
    // Gold beyond an item's count comes as several gold items, and shows as the one sum it is.
    std::int64_t gold = 0;
    Items shown;
    for (const ItemPtr& item : rewards) {
        if (item->id == InventoryCollection::GoldInventoryItem) {
            gold = SaturatingAdd(gold, std::int64_t{item->count});
        } else {
            shown.push_back(item);
        }
    }
    const auto back = TiedTo(*this, [this] { Open(); });
    // Up to 2147483647 the gold fits one item, and the rewards are shown as they are. 3000000000
    // comes as 2147483647 and 852516353, so its sum is shown by itself.
    if (gold <= std::numeric_limits<int>::max()) return window->AwardItems(rewards, back);
    // Only the last call carries back, so that the boss window is asked for once and not between
    // the two.
    window->AwardGold(gold, Quality::Legendary, shown.empty() ? back : std::function<void()>{});
    if (!shown.empty()) window->AwardItems(shown, back);
}

}  // namespace quellmor

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/HitResult.h"
#include "battle/personalboss/PersonalBossRules.h"
#include "battle/personalboss/TimerComponent.h"
#include "battle/spawning/FighterTemplate.h"
#include "battle/stage/LevelController.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/Binding.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "presentation/notifications/NotificationComponent.h"
#include "presentation/popup/PopupController.h"
#include "presentation/rewards/RewardsWindow.h"

namespace quellmor {

class TeamContext;

/// What the last fight did, for the window to tell.
struct PersonalBossResults {
    double totalDamage = 0;
    std::int64_t gold = 0;
    bool killed = false;
};

/// The personal boss: a boss of the player's own that a ticket lets the hero fight. The fight takes the battle's
/// place, the damage dealt is paid in gold, and the boss keeps the health it lost, so that several tickets wear it
/// down; when it falls it pays its kill reward and comes back a level stronger at full health. This is the boss's
/// window and the keeper of its fight, which cannot be entered while it runs.
class PersonalBossController final : public PopupController {
public:
    explicit PersonalBossController(OfflineGameService& rules)
        : gameState(rules.gameState), gameConfiguration(rules.gameConfiguration), _rules(rules) {}

    GameState& gameState;
    const GameConfiguration& gameConfiguration;
    /// The item that buys a fight.
    std::string ticketItemId = "BossTicket";

    /// The main screen's button that opens the window.
    Handle<Object> menuButton;
    /// The badge on that button, shown while a ticket waits, with their count.
    Handle<NotificationComponent> notificationComponent;
    Handle<Label> notificationCount;
    Handle<Label> bossTicketsBalance;
    Handle<Button> attackButton;
    /// Told to a player who has no ticket: where tickets come from.
    Handle<Object> noTicketsView;

    std::map<StatType, Handle<Label>> bossStats;
    Handle<Label> bossLevelView;
    Handle<Label> bossHealthPercentageView;
    Handle<Image> bossHealthProgressView;
    Handle<Object> lastFightView;
    Handle<Label> lastFightText;

    Handle<LevelController> levelController;
    Handle<TeamContext> bossTeamContext;
    /// The boss's attack speed, reach and pace.
    CharacterStats baseBossStats;
    /// The boss's figure, which the stage spawns.
    FighterTemplate bossTemplate;
    /// The battle's ground, and the boss's lair in its place during a fight.
    std::vector<Handle<Object>> backgrounds;
    /// What makes way for the fight.
    std::vector<Handle<Object>> disabledObjects;
    Event<> onStart;

    Handle<Label> totalDamageView;
    Handle<PopupController> totalDamagePopup;
    Handle<TimerComponent> battleTimeComponent;
    Binding<RewardsWindow> rewardsController;

    bool Fighting() const { return _fighting; }
    const std::optional<PersonalBossResults>& LastResults() const { return _results; }
    int TicketCount() const;
    ItemStats GetBossStats() const;

    void EnableSignNotification(bool enable);
    void UpdateUi();
    void OnItemAwarded(const ItemPtr& item);
    void AttackBossClicked();
    void OnHitResult(const HitResult& hit);
    /// The end of the boss's stage script.
    void OnPersonalBossStageCompleted();
    /// The stats of the boss that the stage spawns.
    void ApplyPersonalBossStats(CharacterStats& stats) const;
    void UpdateTotalDamageUi();

    /// Refused during a fight.
    void Open() override;
    void OnCreate() override;

private:
    void OnGameLoaded();
    void UpdateBadge();
    void ShowLastFight();
    void SwitchScene(bool fighting);
    /// Settles the fight and shows what it paid. The stage is left to whoever set it.
    void EndFight();
    void OnUpdate(float deltaTime) override;

    OfflineGameService& _rules;
    StageType _currentStageType = StageType::DefaultStage;
    FightTally _tally;
    std::optional<PersonalBossResults> _results;
    bool _fighting = false;
};

}  // namespace quellmor

#include "arena/lobby/BattleMatchingInfoController.h"

#include "core/time/TimeText.h"
#include "platform/base/Log.h"
#include "platform/engine/Object.h"
#include "presentation/notifications/NotificationController.h"

namespace quellmor {
namespace {

void SetArgs(const Handle<LocalizedText>& view, TextArguments arguments) {
    if (view) view->SetArgs(std::move(arguments));
}

void ClearWorldTexts(Scene& scene) {
    if (const auto* texts = scene.Find<NotificationController>()) texts->ClearWorldTexts();
}

/// Stops the slide where it is, and puts it where it is asked to be at once.
void Jump(const Handle<SlideComponent>& slide, bool on) {
    if (!slide) return;
    slide->ClearAll();
    slide->transitionStatus = TransitionStatus::Idle;
    slide->ToggleInstantly(on);
}

/// A slide ignores requests while it moves, and a search can end before the panel has finished sliding in: then
/// it jumps.
void Slide(const Handle<SlideComponent>& slide, bool on, GameAnimation::Action done = {}) {
    if (!slide) return;
    if (slide->transitionStatus == TransitionStatus::Idle && slide->isOn != on)
        return slide->Toggle(on, std::move(done));
    Jump(slide, on);
    if (done) done();
}

}  // namespace

void BattleMatchingInfoController::StartMatching() {
    Log::Info("[Multiplayer] StartMatching");
    BattlePreviewItem& card = *selectedBattleItem;
    card.status = BattleStatus::Matching;
    SetArgs(battleTypeView, {TextArgument(card.description ? card.description->TmpText().Text() : "")});
    UpdatePlayersCount(1);
    SetArgs(awaitTimeView, {TextArgument(Utils::FormatDays(0))});
    if (ownPanel) ownPanel->Owner().SetActive(true);
    Slide(ownPanel, true);
    StopRoutine(_awaitRoutine);
    _awaitRoutine = StartRoutine(AwaitTime());
}

void BattleMatchingInfoController::UpdatePlayersCount(int count) {
    const int size = selectedBattleItem ? selectedBattleItem->definition.RoomSize() : 0;
    SetArgs(playersCountView, {TextArgument(std::to_string(count)), TextArgument(std::to_string(size))});
}

Routine BattleMatchingInfoController::AwaitTime() {
    std::int64_t elapsed = 0;
    while (selectedBattleItem && selectedBattleItem->status == BattleStatus::Matching) {
        co_await RealSeconds(1);
        if (!selectedBattleItem || selectedBattleItem->status != BattleStatus::Matching) break;
        elapsed += Utils::Millis;
        SetArgs(awaitTimeView, {TextArgument(Utils::FormatDays(elapsed))});
    }
    _awaitRoutine = RoutineId::None;
}

void BattleMatchingInfoController::Matched() {
    Log::Info("[Multiplayer] Matched");
    if (selectedBattleItem) selectedBattleItem->status = BattleStatus::Matched;
    onMatched.Raise();
    // The arena can come in the next frame: the search and the main screen go at once, not over it.
    Jump(ownPanel, false);
    HidePanel();
    Jump(uiElements, false);
    for (const Handle<TeamContext>& team : stageTeams) {
        if (team) team->DestroyMembers();
    }
    if (levelController) {
        _stageType = levelController->runningStageType;
        levelController->DestroyCurrentStage();
    }
    StartRoutine(ClearStageTexts());
}

// The stage's last damage numbers would float over the arena, and so would those of the blows that land before its
// fighters are gone at the end of this frame: those go before the frame is drawn.
Routine BattleMatchingInfoController::ClearStageTexts() {
    ClearWorldTexts(GetScene());
    co_await EndOfFrame;
    ClearWorldTexts(GetScene());
}

void BattleMatchingInfoController::CancelMatching() {
    Log::Info("[Multiplayer] CancelMatching");
    if (selectedBattleItem && selectedBattleItem->status == BattleStatus::Matching) BattleCompleted();
}

void BattleMatchingInfoController::BattleCompleted() {
    Log::Info("[Multiplayer] BattleCompleted");
    Slide(ownPanel, false, TiedTo(*this, [this] { HidePanel(); }));
    Slide(uiElements, true);
    StopRoutine(std::exchange(_awaitRoutine, RoutineId::None));
    if (!selectedBattleItem) return;
    // Only a full room tore the stage down; a search left it running.
    if (selectedBattleItem->status != BattleStatus::Matching && levelController) {
        // The hero left with the stage; one that only comes back with the stage's countdown looks fallen.
        if (playerController) playerController->SpawnCharacter();
        if (_stageType == StageType::BossStage) {
            levelController->EnableBossStage();
        } else {
            levelController->EnableDefaultStage();
        }
    }
    selectedBattleItem->status = BattleStatus::Idle;
    selectedBattleItem = {};
}

void BattleMatchingInfoController::HidePanel() const {
    if (ownPanel && !ownPanel->isOn) ownPanel->Owner().SetActive(false);
}

void BattleMatchingInfoController::OnDestroy() {
    onMatched.Clear();
}

}  // namespace quellmor

#pragma once

#include <vector>

#include "arena/lobby/BattlePreviewItem.h"
#include "battle/spawning/TeamContexts.h"
#include "battle/stage/LevelController.h"
#include "presentation/motion/SlideComponent.h"

namespace quellmor {

/// The panel that shows a search for an arena room: the arena, the players found and the time waited. Once the
/// room is full it clears the stage battle away for the match, and afterwards it brings the stage back.
class BattleMatchingInfoController final : public Component {
public:
    /// The sides of the stage battle, whose fighters leave the field for the match.
    std::vector<Handle<TeamContext>> stageTeams;
    Handle<LevelController> levelController;
    /// Makes the stage hero anew when the stage comes back, so that it stands there at once.
    Handle<PlayerController> playerController;
    Handle<SlideComponent> ownPanel;
    /// The main screen, which makes way during the match.
    Handle<SlideComponent> uiElements;
    Handle<BattlePreviewItem> selectedBattleItem;
    /// Players found and the room's size.
    Handle<LocalizedText> playersCountView;
    /// The time waited.
    Handle<LocalizedText> awaitTimeView;
    /// The arena's name.
    Handle<LocalizedText> battleTypeView;
    /// The room is full.
    Event<> onMatched;

    void StartMatching();
    void UpdatePlayersCount(int count);
    void Matched();
    /// The panel's cancel: it ends only a search; a full room is left through the lobby.
    void CancelMatching();
    void BattleCompleted();

    void OnDestroy() override;

private:
    Routine AwaitTime();
    Routine ClearStageTexts();
    /// Once it has slid out.
    void HidePanel() const;

    RoutineId _awaitRoutine = RoutineId::None;
    /// The stage that ran when the match took its place, to be started again afterwards.
    StageType _stageType = StageType::DefaultStage;
};

}  // namespace quellmor

#pragma once

#include <string>

#include "arena/match/BattleTypes.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"
#include "presentation/gates/RequireStageAdapter.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

/// One arena's card in the lobby: what it plays, how the player stands in it, and its play and cancel buttons.
class BattlePreviewItem final : public Component {
public:
    /// Idle, Matching while it searches, Matched once its room is full.
    BattleStatus status = BattleStatus::Idle;
    BattleDefinition definition;
    Handle<Image> icon;
    /// The arena's name, which the matching panel repeats.
    Handle<LocalizedText> description;
    Handle<Button> playButton;
    /// Shown in place of the play button while the card is played.
    Handle<Button> cancelButton;
    /// The networked template of the arena's scene object, by its registered name.
    std::string sceneTemplate;
    /// None for an arena open from the start.
    Handle<RequireStageAdapter> requireStageAdapter;
    Handle<Label> rankScoreView;
    /// Attempts left and attempts a day.
    Handle<LocalizedText> attemptPointsView;
};

}  // namespace quellmor

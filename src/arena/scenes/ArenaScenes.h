#pragma once

#include "arena/match/ArenaContent.h"

namespace quellmor {

class Object;
class OfflineGameService;
class PhotonNetwork;

/// Registers the arenas' scene objects under the names of their cards, "DuelScene" and "ControlPointScene": the
/// match core with the mode's rules, the arena's own ground in the place of `stageGround` and the skill bar down
/// in the main menu's place while the match lasts, one place per seat of the room, the overlay with the clock (and
/// the control point's scores) and the start countdown, which starts the fight as it ends. They are made in
/// `field`, where the heroes fight.
void AddArenaScenes(PhotonNetwork& network, Object& field, Object& stageGround, OfflineGameService& rules,
                    const ArenaContent& content);

}  // namespace quellmor

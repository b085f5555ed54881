#pragma once

#include "online/ranking/RankingController.h"

namespace quellmor {

class OfflineGameService;

/// Adds the leaderboards window, with the writer of the stage board.
RankingController& AddRankingScreen(Object& parent, OfflineGameService& rules);

}  // namespace quellmor

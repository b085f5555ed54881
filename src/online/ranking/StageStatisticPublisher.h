#pragma once

#include "platform/engine/Component.h"

namespace quellmor {

class OfflineGameService;

/// Keeps the player's highest stage on the "Stages" leaderboard: at every load and every completed stage.
class StageStatisticPublisher final : public Component {
public:
    explicit StageStatisticPublisher(OfflineGameService& rules) : _rules(rules) {}

    void Publish();

    void OnCreate() override;

private:
    OfflineGameService& _rules;
};

}  // namespace quellmor

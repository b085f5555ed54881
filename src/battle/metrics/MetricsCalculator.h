#pragma once

#include <cstdint>
#include <vector>

#include "core/stats/CharacterStats.h"
#include "platform/engine/Component.h"

namespace quellmor {

struct GameState;

struct StatsMetrics {
    float attack = 0;
    float defense = 0;
    float health = 0;
    QUELLMOR_FIELDS(attack, defense, health)
};

struct StageMetrics {
    int stage = 0;
    int stageStartCount = 0;
    std::int64_t createTime = 0;
    std::int64_t playTime = 0;
    /// Zero until the first sample.
    StatsMetrics playerStats;
    StatsMetrics monsterStats;
    StatsMetrics bossStats;
    QUELLMOR_FIELDS(stage, stageStartCount, createTime, playTime, playerStats, monsterStats, bossStats)

    /// Which of the three have had a sample: they are not written.
    bool sampled[3] = {};
};

struct Metrics {
    std::vector<StageMetrics> stages;
    QUELLMOR_FIELDS(stages)
};

/// A tool for tuning: while its object is active it holds the game at its pace, gathers the average stats of the
/// fighters made on each stage and how long each stage took, and logs all of it at every stage start.
class MetricsCalculator final : public Component {
public:
    float timeScale = 10;
    std::vector<StageMetrics> stageMetricsList;

    void OnStageStart();
    Metrics CreateMetrics();

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    StageMetrics& GetCurrentStageMetrics();
    void Sample(int kind, const CharacterStats& stats);
};

}  // namespace quellmor

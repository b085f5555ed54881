/*
 * Gathers tuning figures per stage while the game runs at timeScale. The rules' stats events feed
 * Sample, which blends them into the entry of the current stage, and OnStageStart counts the start
 * and logs what has been gathered so far. Entries are created on demand and found by stage number,
 * so a stage played again goes on in its old entry.
 */
#include "battle/metrics/MetricsCalculator.h"

#include "core/rules/OfflineGameService.h"
#include "platform/engine/Engine.h"
#include "platform/json/Records.h"

namespace quellmor {

void MetricsCalculator::OnCreate() {
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    // The numbers 0, 1 and 2 index both the kinds array and the sampled flags in Sample.
    rules.OnPlayerStatsCreated.Add(*this, [this](CharacterStats& stats) { Sample(0, stats); });
    rules.OnEnemyStatsCreated.Add(*this, [this](CharacterStats& stats) { Sample(1, stats); });
    rules.OnBossStatsCreated.Add(*this, [this](CharacterStats& stats) { Sample(2, stats); });
}

void MetricsCalculator::OnFixedUpdate() {
    // Set at each fixed step, so a scale changed elsewhere doesn't last.
    GetEngine().time.scale = timeScale;
}

void MetricsCalculator::OnDestroy() {
    GetEngine().time.scale = 1;
}

StageMetrics& MetricsCalculator::GetCurrentStageMetrics() {
    const int stage = OfflineGameService::Instance(*this).gameState.stage;
    for (StageMetrics& metrics : stageMetricsList) {
        if (metrics.stage == stage) return metrics;
    }
    return stageMetricsList.emplace_back(StageMetrics{.stage = stage, .createTime = Now()});
}

// Each sample weighs as much as all before it together.
void MetricsCalculator::Sample(int kind, const CharacterStats& stats) {
    StageMetrics& metrics = GetCurrentStageMetrics();
    StatsMetrics* const kinds[] = {&metrics.playerStats, &metrics.monsterStats, &metrics.bossStats};
    StatsMetrics& average = *kinds[kind];
    const StatsMetrics sample{stats.attack, stats.defense, stats.health};
    if (!std::exchange(metrics.sampled[kind], true)) {
        average = sample;
        return;
    }
    // Attacks of 100, 200 and 300 give 100, then 150, then 225.
    average = StatsMetrics{(average.attack + sample.attack) * 0.5f, (average.defense + sample.defense) * 0.5f,
                           (average.health + sample.health) * 0.5f};
}

void MetricsCalculator::OnStageStart() {
    if (!Owner().ActiveInScene()) return;
    GetCurrentStageMetrics().stageStartCount += 1;
    Log::Info("Metrics: {}", ToJson(CreateMetrics()).Text());
}

Metrics MetricsCalculator::CreateMetrics() {
    // A stage lasts until the next entry was created, so the last entry keeps a playTime of 0.
    // Create times 30 apart at a timeScale of 10 give 300.
    for (std::size_t i = 0; i + 1 < stageMetricsList.size(); ++i) {
        StageMetrics& metrics = stageMetricsList[i];
        const auto lasted = static_cast<float>(stageMetricsList[i + 1].createTime - metrics.createTime);
        metrics.playTime = static_cast<std::int64_t>(lasted * timeScale);
    }
    return {stageMetricsList};
}

}  // namespace quellmor

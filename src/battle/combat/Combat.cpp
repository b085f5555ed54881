/*
 * Resolves blows between fighters and what follows from them: timed effects, lost health, death
 * and experience. A blow between two fighters is calculated, passed through an interceptor and
 * announced, while a finished HitResult is only announced and brings no experience. The
 * calculation first brings the effects of both fighters up to date, because they change the stats
 * that chances and damage are read from. An effect adds its amounts when it starts and subtracts
 * the same amounts when it ends, so its activated flag must stay true to what the stats contain.
 */
#include <algorithm>
#include <cmath>

#include "battle/combat/HitResult.h"
#include "battle/fighters/AnimationManager.h"
#include "battle/fighters/BaseCharacter.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/RandomChoice.h"
#include "core/util/Rounding.h"

namespace quellmor {
namespace {

float Clamp(float chance, FloatRange range) {
    // With a range of 5 to 95, for example, a chance of -20 becomes 5 and one of 130 becomes 95.
    return std::min(std::max(chance, range.min), range.max);
}

// The Own types answer for triggers of the attacker, the Enemy types for those of the defender.
// Crit and block are drawn apart from the hit, so they can qualify on a blow that missed.
bool Qualifies(EffectTriggerType type, bool ownedByAttacker, bool isHit, bool isCrit, bool isBlock) {
    using enum EffectTriggerType;
    if (ownedByAttacker)
        return (type == OwnCritHit && isCrit) || (type == OwnHitBlocked && isBlock) ||
               (type == OwnMissedHit && !isHit);
    return (type == EnemyCritHit && isCrit) || (type == EnemyHitBlocked && isBlock) ||
           (type == EnemyMissedHit && !isHit);
}

/// A change of the health multiplier scales the health that the old one gave, so that it acts once. A multiplier
/// counts as no less than a hundredth here, so that taking an effect off gives back exactly what it took.
void RescaleHealth(CharacterStats& stats, float oldMultiplier) {
    constexpr float Least = 0.01f;
    if (oldMultiplier == stats.healthMultiplier) return;
    // From 1 to 1.5 the ratio is 1.5, and 80 of 100 health becomes 120 of 150; going back, the
    // ratio of 2/3 restores 80 of 100. Scaling both values keeps the share of health that is left.
    const float ratio = std::max(stats.healthMultiplier, Least) / std::max(oldMultiplier, Least);
    stats.health *= ratio;
    stats.maxHealth *= ratio;
}

void Announce(OfflineGameService& rules, const HitResult& result, bool withExperience) {
    BaseCharacter& defender = *result.defender;
    // Raised before the damage is taken, so these listeners still find the defender's old health.
    rules.onHit.Raise(result);
    defender.stats.health -= result.damage;
    defender.onHealthChanged.Raise(defender.stats.health);
    if (defender.stats.health > 0) return;

    // Set before the events of the death, so that a listener asking IsAlive already gets false.
    defender.stats.status = AliveStatus::Dead;
    defender.onAliveStatusChanged.Raise(AliveStatus::Dead);
    const KillResult kill{.exp = withExperience ? rules.CalculateExp(defender.stats) : 0,
                          .attacker = result.attacker,
                          .defender = result.defender};
    if (withExperience) rules.OnKillInterceptor.Raise(kill);
    rules.onKill.Raise(kill);
}

}  // namespace

bool OfflineGameService::IsAlive(const BaseCharacter* fighter) {
    // Null counts as not alive, so a missing target can be passed in. Health is not consulted: the
    // status decides.
    return fighter && fighter->Life().Alive() && fighter->stats.status == AliveStatus::Alive;
}

void OfflineGameService::PerformHit(BaseCharacter& attacker, BaseCharacter& defender) {
    if (!IsAlive(&attacker) || !IsAlive(&defender)) return;
    const Hit hit = CalculateHit(attacker, defender);
    HitResult result{hit.damage, hit.isHit, hit.isCrit, hit.isBlock, attacker, defender};
    // What the interceptor returns is what gets announced and taken from the health, not the
    // calculated blow.
    result = OnHitInterceptor.Apply(result);
    Announce(*this, result, true);
}

void OfflineGameService::PerformHit(const HitResult& result) {
    Announce(*this, result, false);
}

Hit OfflineGameService::CalculateHit(BaseCharacter& attacker, BaseCharacter& defender) {
    const std::int64_t now = Now();
    CharacterStats& a = attacker.stats;
    CharacterStats& d = defender.stats;
    // Both sides are updated before any chance is read, so an expired effect no longer counts in
    // this blow and a new one already does.
    ApplyEffects(a, d, now);
    ApplyEffects(d, a, now);
    // The clip has two speeds: any bonus above zero gives the fast one, whatever its size.
    if (attacker.animationManager) attacker.animationManager->SetSpeed(a.attackSpeedMultiplier > 0 ? 3.0f : 1.0f);

    const FloatRange range = gameConfiguration.chanceRange;
    const float hitChance = Clamp(a.hitChance - d.evasionChance, range);
    const float critChance = Clamp(a.critChance - d.critProtect, range);
    const float blockChance = Clamp(d.blockChance - a.blockPiercing, range);
    const FloatRange draw{0, 100};
    // All three numbers are drawn whatever the outcome. A chance of 30 succeeds on a draw up to
    // and including 30.
    const float d1 = Utils::GetRandomValue(draw, GetRandom());
    const float d2 = Utils::GetRandomValue(draw, GetRandom());
    const float d3 = Utils::GetRandomValue(draw, GetRandom());
    Hit hit{.isHit = hitChance >= d1, .isCrit = critChance >= d2, .isBlock = blockChance >= d3};
    // Comes before the damage, so a listener's change to the attack or defense stats already
    // counts in it, while the three chances are settled.
    TryTriggerEffects(attacker, defender, hit.isHit, hit.isCrit, hit.isBlock, now);

    // Defense cannot push the base below 1: an attack of 10 against a defense of 15 gives 1, not
    // -5. A base of 20 that is both a crit and blocked deals 20 * 1.5 * 0.5 = 15, and a miss
    // leaves the damage at 0.
    const float base = std::max(a.attack * a.attackMultiplier - d.defense * d.defenseMultiplier, 1.0f);
    if (hit.isHit) hit.damage = base * (hit.isCrit ? 1.5f : 1.0f) * (hit.isBlock ? 0.5f : 1.0f);
    return hit;
}

float OfflineGameService::CalculateExp(const CharacterStats& defender) const {
    if (defender.playerType == PlayerType::Player) return 0;
    const float base =
        defender.playerType == PlayerType::Boss ? gameConfiguration.bossBaseExp : gameConfiguration.enemyBaseExp;
    const std::int64_t now = Now();
    float multiplier = 1;
    // The bonuses add up instead of multiplying each other. With 0.5 for the booster and 0.25 for
    // premium the multiplier is 1.75, and a base of 10 at stage 3 gives 52.5, floored to 52.
    if (gameState.HasActiveBooster(BoosterType::Exp, now)) multiplier += gameConfiguration.boosterExpMultiplier;
    if (gameState.HasActivePremium(now)) multiplier += gameConfiguration.premiumExpMultiplier;
    return std::floor(multiplier * (base * static_cast<float>(gameState.stage)));
}

void OfflineGameService::ApplyEffects(CharacterStats& stats, const CharacterStats& /*opponent*/,
                                      std::int64_t now) const {
    std::map<std::string, CharacterEffect> kept;
    for (auto& [id, effect] : stats.effects) {
        // Immunity spares the fighter that has it: debuffs on it end, and start no more.
        const bool spared = stats.hasDebufImmunity && effect.effectType == ItemEffectType::StatDeBuff;
        if (now < effect.endTime && !spared) {
            // Enabled before it is copied, so that the copy carries the activated flag. Otherwise
            // the next blow would add the same amounts again.
            if (!effect.activated) EnableEffect(effect, stats, true);
            kept.emplace(id, effect);
        } else if (effect.activated) {
            // Only an effect that was switched on is taken back; one that ended before it acted
            // has changed nothing.
            EnableEffect(effect, stats, false);
        }
    }
    stats.effects = std::move(kept);
}

void OfflineGameService::TryTriggerEffects(BaseCharacter& attacker, BaseCharacter& defender, bool isHit,
                                           bool isCrit, bool isBlock, std::int64_t now) {
    const auto fire = [&](BaseCharacter& owner, BaseCharacter& opponent, bool ownedByAttacker) {
        // A copy: a listener may rebuild the owner's stats meanwhile.
        const std::vector<EffectTrigger> triggers = owner.stats.effectTriggers;
        for (const EffectTrigger& trigger : triggers) {
            if (!Qualifies(trigger.type, ownedByAttacker, isHit, isCrit, isBlock)) continue;
            if (!Utils::TestProbability(trigger.probability, GetRandom())) continue;
            // A buff goes to the owner of the trigger, a debuff to the opponent.
            if (trigger.itemEffectType == ItemEffectType::StatBuff) TriggerEffect(true, trigger, owner, now);
            if (trigger.itemEffectType == ItemEffectType::StatDeBuff) TriggerEffect(false, trigger, opponent, now);
        }
    };
    fire(attacker, defender, true);
    fire(defender, attacker, false);
}

void OfflineGameService::TriggerEffect(bool isPositive, const EffectTrigger& trigger, BaseCharacter& fighter,
                                       std::int64_t now) {
    const CharacterEffect effect{.id = trigger.effectId,
                                 .properties = trigger.properties,
                                 .endTime = now + trigger.duration,
                                 .startTime = now,
                                 .effectType = trigger.itemEffectType};
    // An effect that is already on the fighter is neither restarted nor prolonged. The test goes
    // by presence, not by end time; CalculateHit has dropped the expired ones just before.
    if (fighter.stats.effects.contains(effect.id)) return;
    // This method changes no stats itself: it hands the effect to the listeners, and ApplyEffects
    // later acts on what stands in the fighter's effects.
    OnEffectTriggerInterceptor.Raise(isPositive, fighter, effect);
    (isPositive ? fighter.onPositiveEffectTriggered : fighter.onNegativeEffectTriggered).Raise(effect);
}

void OfflineGameService::EnableEffect(CharacterEffect& effect, CharacterStats& stats, bool enable) {
    using enum EffectPropertyType;
    effect.activated = enable;
    const float sign = enable ? 1.0f : -1.0f;
    // Remembered before the loop, so that several health properties in one effect rescale the
    // health once, by their total change.
    const float oldHealthMultiplier = stats.healthMultiplier;
    for (const EffectProperty& property : effect.properties) {
        const float v = sign * property.value;
        // Multipliers take the value as it is, chances take it in points: 0.15 becomes 15. With
        // enable false the sign turns both around, so a decrease of 0.2 is added back.
        const float points = sign * Utils::Round(property.value * 100);
        switch (property.type) {
            case IncreaseAttackMultiplier: stats.attackMultiplier += v; break;
            case IncreaseDefenseMultiplier: stats.defenseMultiplier += v; break;
            case IncreaseHealthMultiplier: stats.healthMultiplier += v; break;
            case DecreaseAttackMultiplier: stats.attackMultiplier -= v; break;
            case DecreaseDefenseMultiplier: stats.defenseMultiplier -= v; break;
            case DecreaseHealthMultiplier: stats.healthMultiplier -= v; break;
            case IncreaseCritChance: stats.critChance += points; break;
            case IncreaseCritProtect: stats.critProtect += points; break;
            case IncreaseBlockChance: stats.blockChance += points; break;
            case IncreaseBlockPiercing: stats.blockPiercing += points; break;
            case IncreaseEvasionChance: stats.evasionChance += points; break;
            case IncreaseHitChance: stats.hitChance += points; break;
            case DecreaseCritChance: stats.critChance -= points; break;
            case DecreaseCritProtect: stats.critProtect -= points; break;
            case DecreaseBlockChance: stats.blockChance -= points; break;
            case DecreaseBlockPiercing: stats.blockPiercing -= points; break;
            case DecreaseEvasionChance: stats.evasionChance -= points; break;
            case DecreaseHitChance: stats.hitChance -= points; break;
            case IncreaseAttackSpeed: stats.attackSpeedMultiplier += v; break;
            case DecreaseAttackSpeed: stats.attackSpeedMultiplier -= v; break;
        }
    }
    RescaleHealth(stats, oldHealthMultiplier);
}

void OfflineGameService::PerformHeal(float amount, BaseCharacter& fighter) {
    // Healing stops at the maximum: 50 more at 80 of 100 gives 100.
    fighter.stats.health = std::min(fighter.stats.health + amount, fighter.stats.maxHealth);
    fighter.onHealthChanged.Raise(fighter.stats.health);
}

float OfflineGameService::GetPvpDamageMultiplier() const {
    return Utils::Round(gameConfiguration.duelConfiguration.emblemPointsMultiplier *
                        static_cast<float>(gameState.arenaEmblemPoints));
}

}  // namespace quellmor

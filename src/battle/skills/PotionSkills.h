#pragma once

#include "battle/skills/SkillBehavior.h"
#include "core/items/Item.h"

namespace quellmor {

/// A potion from the bag, played as a skill of every class. With automatic use on it is drunk once the hero has
/// fallen to the player's threshold, and, when the player allows it, one is bought with gold when none is left.
/// Each drink lasts one frame and looks the stock up again, so a potion that is gone does nothing.
class PotionSkill : public SkillBehavior {
public:
    /// Where the potion's effect shows, from the hero's feet.
    Vec2 offset;
    std::string effect;
    /// For the arena relay.
    Event<> onEnable;

    bool ShouldPlay(CharacterActionContext& context) override;
    /// The hero's total of this potion; none when it holds none.
    ItemPtr OwnedTotal() const;

    void OnEnable() override;

protected:
    virtual bool IsLow(const CharacterStats& stats, const AutoBattleSettings& settings) const = 0;
    virtual bool AutoBuy(const AutoBattleSettings& settings) const = 0;
    /// What the potion does to its drinker; `isMine` is false for one that another player drank.
    virtual void Drink() = 0;

private:
    Routine EndAfterFrame(bool drunk);
};

class HealthPotionSkill final : public PotionSkill {
public:
    HealthPotionSkill() { effect = "heal"; }

    /// Of the maximum health.
    float healthPercentage = 0.3f;

protected:
    bool IsLow(const CharacterStats& stats, const AutoBattleSettings& settings) const override;
    bool AutoBuy(const AutoBattleSettings& settings) const override { return settings.autoBuyHealthPotion; }
    void Drink() override;
};

class EnergyPotionSkill final : public PotionSkill {
public:
    EnergyPotionSkill() { effect = "energy-up"; }

    float energy = 50;

protected:
    bool IsLow(const CharacterStats& stats, const AutoBattleSettings& settings) const override;
    bool AutoBuy(const AutoBattleSettings& settings) const override { return settings.autoBuyEnergyPotion; }
    void Drink() override;
};

}  // namespace quellmor

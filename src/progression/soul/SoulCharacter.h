#pragma once

#include <vector>

#include "battle/fighters/BaseCharacter.h"
#include "core/config/GameConfiguration.h"
#include "core/souls/SoulData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/Label.h"
#include "presentation/motion/AnimationBuilders.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

class PlayerContext;
class SoulController;

/// The speech bubble over the companion, which unfolds to the size of its line.
class SpeechComponentAdapter final : public Component {
public:
    Handle<Canvas> canvas;
    Handle<Label> text;
    Handle<Vector2InterpolationAnimationBuilder> interpolationAnimationBuilder;
    Handle<GameAnimator> gameAnimator;

    void SetTargetSize(Vec2 size);
    void SetText(const std::string& line);

    void OnEnable() override;
};

/// The soul in the field: a small figure that drifts from point to point around the hero, glows in the colour of
/// its tier and now and then says something. It follows each new hero.
class SoulCharacter final : public Component {
public:
    SoulCharacter(const GameConfiguration& configuration, const SoulData& soul, const Localization& texts)
        : gameConfiguration(configuration), soulData(soul), localization(texts) {}

    const GameConfiguration& gameConfiguration;
    const SoulData& soulData;
    const Localization& localization;
    /// Orb i shows tier i.
    std::vector<Handle<Object>> soulOrbs;
    /// Seconds of one move.
    float translateTime = 1;
    /// Seconds of rest after a move.
    FloatRange awaitTimeRange{1, 2};
    /// Whole seconds between two lines; the upper bound is never drawn.
    Range speechInterval{8, 16};
    /// Seconds a line stays.
    float speechDuration = 3;
    ObjectTemplate speechComponentAdapterTemplate;
    Handle<Object> speechComponentContainer;
    /// The bubble takes this object's scale.
    Handle<Object> scaleOf;
    Handle<SoulController> soulController;
    /// The figure keeps away until the player has reached this stage, where the soul's window opens.
    int requireStage = 0;

    /// The points around the hero, relative to it.
    std::vector<Vec2> positions;
    Handle<PlayerAI> playerAI;

    TransitionStatus transitionStatus = TransitionStatus::Idle;
    TransitionStatus awaitStatus = TransitionStatus::Idle;
    /// It says nothing until this is Idle.
    TransitionStatus speechStatus = TransitionStatus::InTransition;

    int CurrentPositionIndex() const { return _currentPositionIndex; }

    /// The hero is new: the figure goes with it.
    void OnPlayerSpawned(PlayerContext& side);
    /// The stage that was cleared may be the one that lets the figure join the hero.
    void OnStageCompleted();
    void OnSoulEvolved(const SoulCalculatedInfo& info);

    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

private:
    bool Unlocked() const;
    Vec2 PointAt(int index) const;
    Routine Move(Vec2 from, int to);
    Routine Rest(float seconds);
    Routine Speak();

    int _currentPositionIndex = 0;
    int _currentSpeechIndex = 0;
    /// The side of the last hero, which the figure joins once it is unlocked.
    Handle<PlayerContext> _side;
    ListenerId _evolved = ListenerId::None;
};

/// A uniform pick of a whole number from [from, to), leaving out one. None when nothing else is left.
std::optional<int> GetRandomRangeExcept(int from, int to, int except, Random& random);

}  // namespace quellmor

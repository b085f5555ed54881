/*
 * Moves the soul's figure around the hero and lets it speak. OnPlayerSpawned joins the figure to a
 * hero, and OnFixedUpdate then starts a move or a speech whenever the matching status allows it.
 * Move hands over to Rest, and Rest opens the way for the next move, while Speak runs beside them
 * on a status of its own. A routine therefore has to set its status back to Idle, or its part of
 * the behaviour stops for good.
 */
#include "progression/soul/SoulCharacter.h"

#include "battle/spawning/TeamContexts.h"
#include "core/util/RandomChoice.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/Label.h"
#include "progression/soul/CharacterSoulShortInfoController.h"
#include "progression/soul/SoulController.h"

namespace quellmor {
namespace {

constexpr float LineFadeIn = 0.1f;

}  // namespace

// From 0 to 4 without 1 the choices are 0, 2 and 3, a third each; from 0 to 1 without 0 there are
// none.
std::optional<int> GetRandomRangeExcept(int from, int to, int except, Random& random) {
    std::vector<DefaultWeightValue<int>> choices;
    for (int value = from; value < to; ++value) {
        if (value != except) choices.push_back(DefaultWeightValue<int>::OfOne(value));
    }
    if (choices.empty()) return std::nullopt;
    return Utils::GetRandomValue(std::as_const(choices), random).value;
}

void SpeechComponentAdapter::SetTargetSize(Vec2 size) {
    interpolationAnimationBuilder->toSize = size;
}

void SpeechComponentAdapter::SetText(const std::string& line) {
    text->SetText(line);
}

void SpeechComponentAdapter::OnEnable() {
    // The line shows once the card has unfolded: on the way it would be cut short and then grow.
    text->Owner().opacity = 0;
    // Captures a copy of the handle and checks it at each step, so the fade can outlast the label.
    const auto fade = [line = text](float opacity) {
        if (line) line->Owner().opacity = opacity;
    };
    gameAnimator->Play(GameAnimation::Sequence()
                           ->Append(interpolationAnimationBuilder->CreateAnimation())
                           ->Lerp(0, 1, fade, LineFadeIn));
}

void SoulCharacter::OnEnable() {
    if (soulController) _evolved = soulController->OnEvolved.Add(*this, &SoulCharacter::OnSoulEvolved);
    // Catches up on an evolution that took place while the figure was disabled and not listening.
    OnSoulEvolved(soulData.GetSoulCalculatedInfo(gameConfiguration));
}

void SoulCharacter::OnDisable() {
    if (soulController) soulController->OnEvolved.Remove(_evolved);
}

void SoulCharacter::OnSoulEvolved(const SoulCalculatedInfo& info) {
    ShowOrb(soulOrbs, info.tierIndex);
}

bool SoulCharacter::Unlocked() const {
    return OfflineGameService::Instance(*this).gameState.stage >= requireStage;
}

void SoulCharacter::OnPlayerSpawned(PlayerContext& side) {
    // Kept even when the figure stays away, so that OnStageCompleted can join this side later.
    _side = side;
    PlayerAI* hero = side.playerAI.Get();
    // A new game may start below the stage again.
    if (!hero || !Unlocked()) return Owner().SetActive(false);
    playerAI = *hero;
    positions = hero->soulDeltaPositions;
    _currentPositionIndex = 0;
    // PointAt reads the hero and the points, so both are set before this.
    if (!positions.empty()) Owner().SetWorldPosition(PointAt(0));
    // A move of the hero before may still be under way; it ends on its own and finds the new points.
    Owner().SetActive(true);
    awaitStatus = TransitionStatus::Idle;
    transitionStatus = TransitionStatus::Idle;
}

void SoulCharacter::OnStageCompleted() {
    // Only for a figure that is away: one already in the field would jump back to its first point
    // after each stage.
    if (!Owner().Active() && _side && Unlocked()) OnPlayerSpawned(*_side);
}

Vec2 SoulCharacter::PointAt(int index) const {
    // The hero's position is read anew on each call, so a point travels with the hero.
    return playerAI->Owner().WorldPosition() + positions.at(static_cast<std::size_t>(index));
}

void SoulCharacter::OnFixedUpdate() {
    // Without a living hero nothing new starts; routines under way run to their end.
    if (!OfflineGameService::IsAlive(playerAI.Get())) return;
    if (speechStatus == TransitionStatus::Idle) {
        speechStatus = TransitionStatus::InProgress;
        StartRoutine(Speak());
    }
    if (transitionStatus == TransitionStatus::InProgress || awaitStatus == TransitionStatus::InProgress) return;
    const std::optional<int> next =
        GetRandomRangeExcept(0, static_cast<int>(positions.size()), _currentPositionIndex, GetRandom());
    // With a single point, or none, there is nowhere else to go and the figure rests where it is.
    if (!next) return;
    transitionStatus = TransitionStatus::InProgress;
    StartRoutine(Move(Owner().WorldPosition(), *next));
}

Routine SoulCharacter::Move(Vec2 from, int to) {
    _currentPositionIndex = to;
    for (float t = 0;;) {
        co_await EndOfFrame;
        t += Time::FixedDelta;
        // The hero may have gone meanwhile; the figure then stays where it is.
        if (!playerAI) break;
        // The start is fixed but the target is worked out each frame, so the figure still arrives
        // beside a walking hero. With a time of 1.2, at t = 0.6 it is halfway to wherever the
        // point is then.
        const Vec2 target = PointAt(to);
        if (t >= translateTime) {
            Owner().SetWorldPosition(target);
            break;
        }
        Owner().SetWorldPosition(from + (target - from) * std::clamp(t / translateTime, 0.0f, 1.0f));
    }
    // Nothing is awaited between these steps, so OnFixedUpdate never sees both statuses Idle
    // before the rest has begun.
    transitionStatus = TransitionStatus::Idle;
    awaitStatus = TransitionStatus::InProgress;
    StartRoutine(Rest(Utils::GetRandomValue(awaitTimeRange, GetRandom())));
}

Routine SoulCharacter::Rest(float seconds) {
    co_await RealSeconds(seconds);
    awaitStatus = TransitionStatus::Idle;
}

Routine SoulCharacter::Speak() {
    const std::vector<SpeechLocalizedItem>& entries = gameConfiguration.soulSpeechConfiguration.entries;
    if (const std::optional<int> pick =
            GetRandomRangeExcept(0, static_cast<int>(entries.size()), _currentSpeechIndex, GetRandom())) {
        _currentSpeechIndex = *pick;
        const auto& values = entries[static_cast<std::size_t>(*pick)].values;
        const auto line = std::ranges::find(values, localization.language, &SpeechStringEntry::lang);
        if (line != values.end()) {
            Object& bubble = speechComponentContainer->Spawn(speechComponentAdapterTemplate);
            bubble.scale = scaleOf->scale;
            auto& speech = bubble.Require<SpeechComponentAdapter>();
            // Size and text go in before the bubble is activated, as its OnEnable builds the
            // unfolding from the size.
            speech.SetTargetSize(line->size);
            speech.SetText(line->value);
            bubble.SetActive(true);
            co_await RealSeconds(speechDuration);
            speech.canvas->SetEnabled(false);
            bubble.Destroy();
        }
    }
    // Counted after the line has gone, and also when no line was found for the language, so a
    // missing text is not tried again at each update.
    co_await RealSeconds(Utils::GetRandomValue(speechInterval, GetRandom()));
    speechStatus = TransitionStatus::Idle;
}

}  // namespace quellmor

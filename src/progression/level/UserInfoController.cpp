/*
 * Turns the player's kills into experience and levels, and draws them in the header. OnKillResult
 * changes the shared game state at once; the bar, badge and caption then catch up by animation,
 * and the badge and caption read the state again when their steps run. UpdateUserInfo sets the
 * same views without motion.
 */
#include "progression/level/UserInfoController.h"

#include "battle/combat/HitResult.h"
#include "battle/fighters/BaseCharacter.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/NumberText.h"
#include "presentation/audio/AudioController.h"

namespace quellmor {
namespace {

constexpr float FillTime = 0.25f;
constexpr float TextFade = 0.2f;

}  // namespace

OfflineGameService& UserInfoController::Rules() const {
    return OfflineGameService::Instance(*this);
}

void UserInfoController::OnCreate() {
    // The portrait, name and level come from the game state, so the first drawing waits for the
    // load callback.
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &UserInfoController::Start);
}

void UserInfoController::Start() {
    // The gender's number is the index into avatars, and at() throws if the list has no picture
    // for it.
    avatarIcon->SetPicture(avatars.at(static_cast<std::size_t>(Rules().gameState.gender)));
    UpdateUserInfo();
}

void UserInfoController::UpdateUserInfo() {
    const GameState& state = Rules().gameState;
    levelView->SetText(FormatText("{0}", {state.playerLevel}));
    // Worked out from the level by the same call that sets nextPlayerLevelExp on a level-up.
    const float maxLvlExp = Rules().GetLevelExperience(static_cast<float>(state.playerLevel));
    experienceFillAmount->fillAmount = Clamp01(state.experience / maxLvlExp);
    UpdateExpView(state.experience, maxLvlExp);
    userName->SetPlainText(state.characterName);
}

void UserInfoController::UpdateExpView(float currentExp, float maxLvlExp) {
    // Kept so that ToggleExperienceFigures can redraw the same amounts in the other form, even
    // while the state is already ahead of the caption.
    _shownExp = currentExp;
    _shownMaxExp = maxLvlExp;
    if (_showFigures) {
        experienceRange->SetText(FormatText("{0}/{1}", {Utils::Normalize(Saturate<std::int64_t>(currentExp)),
                                                        Utils::Normalize(Saturate<std::int64_t>(maxLvlExp))}));
    } else {
        // 50 of 200 gives 0.25 and the caption "25%". A maximum of zero shows 0% instead of
        // dividing by it.
        const float share = maxLvlExp > 0 ? Clamp01(currentExp / maxLvlExp) : 0;
        experienceRange->SetText(FormatText("{0}%", {Saturate<int>(share * 100)}));
    }
}

void UserInfoController::ToggleExperienceFigures() {
    _showFigures = !_showFigures;
    UpdateExpView(_shownExp, _shownMaxExp);
}

void UserInfoController::OnKillResult(const KillResult& kill) {
    BaseCharacter* hero = kill.attacker.Get();
    // Kills by other fighters, or by an attacker that no longer exists, bring no experience.
    if (!hero || hero->stats.playerType != PlayerType::Player) return;

    GameState& state = Rules().gameState;
    state.experience += kill.exp;
    // With 90 of 100 and a kill worth 30, the total of 120 passes the threshold, the level rises
    // by one and 20 is carried over. A remainder that also covers the next threshold waits for the
    // next kill.
    const bool levelledUp = state.nextPlayerLevelExp <= state.experience;
    if (levelledUp) {
        state.playerLevel = SaturatingAdd(state.playerLevel, 1);
        // The old threshold has to be subtracted before the next line replaces it with that of the
        // new level.
        state.experience -= state.nextPlayerLevelExp;
        state.nextPlayerLevelExp = Rules().GetLevelExperience(static_cast<float>(state.playerLevel));
        Rules().SaveGameState();
        // Raised once level, remainder and threshold all agree, so listeners read the finished
        // state.
        onLevelUpStatic.Raise();
        onLevelUpDynamic.Raise();
        Celebrate(*hero);
    }
    AnimateProgress(levelledUp);
}

void UserInfoController::AnimateProgress(bool levelledUp) {
    const GameState& state = Rules().gameState;
    // Clamped because the carried-over experience can exceed the new threshold; the bar then shows
    // full.
    const float target = Clamp01(state.experience / state.nextPlayerLevelExp);
    Image& bar = *experienceFillAmount;
    const auto fill = TiedTo(bar, [&bar](float amount) { bar.fillAmount = amount; });

    SequencePtr barMotion = GameAnimation::Sequence();
    if (levelledUp) {
        Object& level = levelView->Owner();
        // On a level-up the bar runs to full, drops to empty and fills again to the remainder, so
        // it is seen passing the level instead of sliding back.
        barMotion->Lerp(bar.fillAmount, 1, fill, FillTime)
            ->Execute(*this,
                      [this, fill, &level] {
                          fill(0);
                          // Played as a sequence of its own, so the badge pulses while the bar
                          // goes on filling. The number changes at the largest size, 1.25.
                          gameAnimator->Play(GameAnimation::Sequence()
                                                 ->Scale(level, Vec2::All(1.25f), FillTime)
                                                 ->Execute(*this,
                                                           [this] {
                                                               levelView->SetText(FormatText(
                                                                   "{0}", {Rules().gameState.playerLevel}));
                                                           })
                                                 ->Scale(level, Vec2::All(1), FillTime));
                      })
            ->Lerp(0, target, fill, FillTime);
    } else {
        // Twice FillTime, so the bar moves for 0.5 seconds in both cases: a level-up spends 0.25
        // on each of its two fills.
        barMotion->Lerp(bar.fillAmount, target, fill, 2 * FillTime);
    }

    Label& text = *experienceRange;
    // Full alpha is forced because an earlier kill may still be fading the caption; its momentary
    // alpha taken as the resting one would leave the text dim.
    const Color resting = text.color.WithAlpha(1);
    SequencePtr textMotion = GameAnimation::Sequence()
                                 ->Color(text, resting.WithAlpha(0.25f), TextFade)
                                 ->Execute(*this,
                                           [this] {
                                               // Read when the text is at its faintest, so the
                                               // change is hardly seen and kills made since the
                                               // start of the fade are included.
                                               const GameState& now = Rules().gameState;
                                               UpdateExpView(now.experience, now.nextPlayerLevelExp);
                                           })
                                 ->Color(text, resting, TextFade);
    gameAnimator->Play(GameAnimation::Parallel()->Append(barMotion)->Append(textMotion));
}

void UserInfoController::Celebrate(BaseCharacter& hero) const {
    // A scene without an AudioController celebrates silently, but the effect still appears on the
    // hero.
    if (auto* audio = GetScene().Find<AudioController>()) audio->PlayOneShot(levelUpClip);
    hero.Owner().AddChild("level up").Add<ParticleEffect>(levelUpEffect, ParticleEffect::Ending::Destroy);
}

}  // namespace quellmor

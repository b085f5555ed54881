/*
 * Shows the skills of the player's class in rows built beforehand and sells their levels for gold.
 * Loading the game matches rows to skills by position, and a change of language fills them again.
 * Separately, the controller keeps one row expanded: enabling the page sets the first one open at
 * once, and a tap on another moves the expansion there with an animation. A purchase goes through
 * the game's rules, which take the gold and raise the level, and then back into the row.
 */
#include "progression/hero/SkillsController.h"

#include "battle/spawning/TeamContexts.h"
#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/NumberText.h"
#include "core/util/Collections.h"
#include "presentation/text/LManager.h"
#include "presentation/tween/PropertyTweens.h"
#include "presentation/tween/ValueTweens.h"

namespace quellmor {

void SkillPreviewComponent::UpdateView(const SkillDefinition& definition, const SkillState& state) {
    // Both are copied, since the caller's list of definitions is gone after the load, while
    // UpgradeSkill reads them at a later tap.
    _definition = definition;
    _state = state;
    const OfflineGameService& rules = OfflineGameService::Instance(*this);
    skillName->SetText(
        FormatText("{0} +{1}", {localization.GetLocalized(definition.localizationNameKey), state.level}));
    skillDescription->SetText(rules.GetSkillDescription(definition, state.level));
    nextSkillDescription->SetText(rules.GetSkillDescription(definition, state.level + 1));
    icon->SetPicture(definition.icon);
    frame->SetPicture(skillCollection.frames.at(definition.active ? 1 : 0));
    // The price is that of the level to be bought, just as UpgradeSkill charges it: a skill at
    // level 4 shows +4 with the description and price of level 5.
    upgradePrice->SetText(Utils::Normalize(rules.GetSkillUpgradePrice(state.level + 1)));
}

void SkillsController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &SkillsController::OnGameLoaded);
    LManager::Instance(*this).onLanguageChanged.Add(*this, &SkillsController::OnLanguageChanged);
}

// Before the game is loaded the player may have no class yet; the load fills the rows in its own time.
void SkillsController::OnLanguageChanged(Language) {
    if (GameEventsHandler::Instance(*this).Status() == GameLoadingStatus::Loaded) OnGameLoaded();
}

void SkillsController::OnGameLoaded() {
    const GameState& state = OfflineGameService::Instance(*this).gameState;
    const std::vector<SkillDefinition> definitions = skillCollection.Find(state.playerClass);
    for (std::size_t i = 0; i < components.size(); ++i) {
        SkillPreviewComponent& row = *components[i];
        // Rows beyond the class's skills are hidden, not removed: with 5 rows and 3 skills, the
        // last two go.
        if (i >= definitions.size()) {
            row.Owner().SetActive(false);
            continue;
        }
        const SkillDefinition& definition = definitions[i];
        // A skill with no saved state yet gets the default one.
        const SkillState* saved = Utils::Find(state.skillStates, definition.id, &SkillState::id);
        row.UpdateView(definition, saved ? *saved : SkillState::Default(definition.id));
        row.Owner().SetActive(true);
    }
}

void SkillsController::OnEnable() {
    if (components.empty()) return;
    // A transition interrupted when the page was hidden must not go on, or it would overwrite the
    // heights and colours set below.
    if (gameAnimator && _nextTransitionAnimation) gameAnimator->Remove(_nextTransitionAnimation);
    _nextTransitionAnimation = nullptr;
    _selectedComponent = *components.front();
    for (const Handle<SkillPreviewComponent>& row : components) {
        const bool expanded = row == _selectedComponent;
        // The two arrays run in opposite order: colours start with the expanded row, heights with
        // the collapsed one.
        row->background->color = colors[expanded ? 0 : 1];
        UpdateHeight(itemHeights[expanded ? 1 : 0], *row->rectTransform);
    }
}

void SkillsController::OpenNextLevelDescription(SkillPreviewComponent& row) {
    // The selected row changes only when a transition completes, so a second one started earlier
    // would collapse the wrong row.
    if (_selectedComponent.Get() == &row || IsPlaying(_nextTransitionAnimation)) return;
    SkillPreviewComponent& expanded = *_selectedComponent;
    Widget& collapsing = *expanded.rectTransform;
    Widget& growing = *row.rectTransform;
    const auto height = [this](Widget& box) { return [this, &box](float value) { UpdateHeight(value, box); }; };

    _nextTransitionAnimation =
        GameAnimation::Parallel()
            ->Append(InterpolationAnimation::Create(collapsing.Size().y, itemHeights[0], height(collapsing),
                                                    TransitionSeconds))
            ->Append(ColorAnimation::Create(expanded.background, colors[1], TransitionSeconds))
            ->Append(InterpolationAnimation::Create(growing.Size().y, itemHeights[1], height(growing),
                                                    TransitionSeconds))
            ->Append(ColorAnimation::Create(row.background, colors[0], TransitionSeconds))
            ->OnComplete(*this, [this, &row] { _selectedComponent = row; });
    gameAnimator->Play(_nextTransitionAnimation);
}

void SkillsController::UpgradeSkill(SkillPreviewComponent& row) {
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    // The gold goes first; if it cannot be taken, nothing else changes.
    if (!rules.TryConsumeGold(rules.GetSkillUpgradePrice(row.State().level + 1), true)) return;
    const SkillState state = rules.LevelUpSkill(row.Definition().id);
    // Saved after both steps, so the gold spent and the level gained are stored together.
    rules.SaveGameState();
    if (playerContext) playerContext->UpdateStatsIgnoreHealth();
    if (upgradeSkillEffect) row.icon->Owner().Parent()->Spawn(upgradeSkillEffect);
    row.UpdateView(row.Definition(), state);
    onSkillUpgraded.Raise();
}

void SkillsController::UpdateHeight(float height, Widget& box) const {
    box.EditPlacement().height = height;
    box.Invalidate();
    // Laid out at once, so the rows below follow each step of the animation.
    itemsContainer->LayOutNow();
}

}  // namespace quellmor

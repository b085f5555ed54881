#pragma once

#include <array>
#include <vector>

#include "core/skills/SkillCollection.h"
#include "core/text/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

class PlayerContext;
struct GameState;

/// One skill of the hero's class: its name with its level, what it does now and at the next level, and the button
/// that buys that level. A collapsed row hides the two descriptions below its edge.
class SkillPreviewComponent final : public Component {
public:
    SkillPreviewComponent(const Localization& texts, const SkillCollection& collection)
        : localization(texts), skillCollection(collection) {}

    const Localization& localization;
    const SkillCollection& skillCollection;
    Handle<Widget> rectTransform;
    Handle<Button> button;
    /// What the row's colour is given to.
    Handle<Image> background;
    Handle<Label> upgradePrice;
    Handle<Label> skillName;
    Handle<Label> skillDescription;
    Handle<Label> nextSkillDescription;
    Handle<Image> icon;
    Handle<Image> frame;

    const SkillDefinition& Definition() const { return _definition; }
    const SkillState& State() const { return _state; }
    void UpdateView(const SkillDefinition& definition, const SkillState& state);

private:
    SkillDefinition _definition;
    SkillState _state;
};

/// The skills of the hero's class, bought level by level with gold. One row at a time is expanded to show what its
/// skill does; tapping another one moves the expansion there.
class SkillsController final : public Component {
public:
    explicit SkillsController(const SkillCollection& collection) : skillCollection(collection) {}

    const SkillCollection& skillCollection;
    Handle<Widget> itemsContainer;
    /// Collapsed, then expanded.
    std::array<float, 2> itemHeights{};
    /// The expanded row's, then the others'.
    std::array<Color, 2> colors{};
    std::vector<Handle<SkillPreviewComponent>> components;
    Handle<GameAnimator> gameAnimator;
    Handle<PlayerContext> playerContext;
    /// Plays where a skill has just grown.
    ObjectTemplate upgradeSkillEffect;
    /// The hero's stats have changed with a skill's level.
    Event<> onSkillUpgraded;

    static constexpr float TransitionSeconds = 0.25f;

    void OnGameLoaded();
    void OnLanguageChanged(Language language);
    void OpenNextLevelDescription(SkillPreviewComponent& row);
    void UpgradeSkill(SkillPreviewComponent& row);
    void UpdateHeight(float height, Widget& box) const;

    const SkillPreviewComponent* Expanded() const { return _selectedComponent.Get(); }

    void OnCreate() override;
    void OnEnable() override;

private:
    Handle<SkillPreviewComponent> _selectedComponent;
    AnimationPtr _nextTransitionAnimation;
};

}  // namespace quellmor

#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/skills/SkillCollection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/Label.h"
#include "platform/world/ParticleEffect.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

class CharacterBody;
class OfflineGameService;
class SkillItemComponent;
class SkillList;
class StatList;
struct PlayFabError;

/// One class button of the class screen.
struct ClassOption {
    PlayerClass playerClass{};
    Handle<Button> button;
    Handle<Image> icon;
    Handle<Label> label;
    /// Shown on the chosen option, and so are its sparks.
    Handle<Image> focus;
    Handle<ParticleEffect> sparks;
};

/// The class screen, where a new player makes a hero once: the class, which comes dressed in its starting
/// equipment, the look, and a name. It holds the start of the game back until the name is taken by the account
/// service; a player who already has a hero goes straight on.
class SelectClassController final : public Component {
public:
    explicit SelectClassController(OfflineGameService& rules) : _rules(rules) {}

    Handle<Canvas> canvas;
    Handle<Object> root;
    Handle<CharacterBody> preview;
    Handle<GameAnimator> gameAnimator;
    std::vector<ClassOption> classOptions;
    /// Plain, then chosen.
    std::array<Color, 2> colors;
    /// By gender.
    std::array<Color, 2> genderColors;
    std::array<Handle<Image>, 2> genderIcons;
    Handle<Label> skillName;
    Handle<Label> skillDescription;
    /// Marks the skill shown as active, then as passive.
    std::array<Handle<Object>, 2> skillTypes;
    /// The class's skills, which a tap describes.
    Handle<SkillList> skillList;
    /// One for each row of the skill list, shown on the row described.
    std::vector<Handle<ParticleEffect>> skillSparks;
    Handle<StatList> statList;
    std::string nameRequiredLocalizedKey = "Class.NameRequired";
    /// Played when the player picks a class.
    std::string classSelectClip = "ClassSelect";
    /// Normal, then refused.
    std::array<std::string, 2> nameFieldBackgrounds;
    Handle<Image> nameField;
    Handle<TextInput> characterNameField;

    /// The highlighted option; it takes its new place once its highlight has grown.
    const ClassOption* SelectedOption() const { return _selectedOption; }
    bool UpdatingUserName() const { return _updatingUserName; }

    void OnGameInit();
    void SelectClassOption(const ClassOption& option);
    void UpdateCharacter(int gender);
    void OnNameChanged(const std::string& text);
    void ValidateUserName();
    void SelectClass();
    void SkillSelected(const std::string& skillId);

    void OnCreate() override;

private:
    void ShowClass(PlayerClass playerClass);
    void GiveStartingEquipment(PlayerClass playerClass);
    void BindSkillRows(const std::vector<Handle<SkillItemComponent>>& rows);
    void ShowSkill(std::size_t row);
    void Dress();
    void OnNameTaken();
    void OnNameRefused(const PlayFabError& error);

    OfflineGameService& _rules;
    const ClassOption* _selectedOption = nullptr;
    /// The option chosen last, whose highlight may still be growing.
    const ClassOption* _highlighted = nullptr;
    /// The class that was last chosen, whose equipment is in the bag.
    PlayerClass _chosenClass = PlayerClass::None;
    bool _updatingUserName = false;
};

}  // namespace quellmor

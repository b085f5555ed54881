/*
 * Runs the making of a hero, from the first look at the game state to the start of the game.
 * OnGameInit either lets the game go on or opens the screen with the first class chosen. Each
 * choice then changes the preview, and the name, gender and starting items go straight into the
 * shared game state. The class is held back in _chosenClass until the account service accepts the
 * name. Only then is the state saved and the game started.
 */
#include "progression/creation/SelectClassController.h"

#include "battle/hud/SkillList.h"
#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "core/util/Collections.h"
#include "platform/accounts/PlayFab.h"
#include "presentation/audio/AudioController.h"
#include "presentation/figures/CharacterBody.h"
#include "presentation/text/LManager.h"
#include "progression/views/StatList.h"

namespace quellmor {
namespace {

constexpr float HighlightTime = 0.1f;
constexpr float ChosenScale = 1.25f;
constexpr float GenderFade = 0.15f;

}  // namespace

// The handlers keep the address of their option, so classOptions must be complete by now and must
// not be resized later. The sound belongs to the tap alone, which is why the class chosen on
// opening is silent.
void SelectClassController::OnCreate() {
    for (const ClassOption& option : classOptions) {
        option.button->onClick.Add(*this, [this, &option] {
            if (auto* audio = GetScene().Find<AudioController>()) audio->PlayOneShot(classSelectClip);
            SelectClassOption(option);
        });
    }
    skillList->onListUpdated.Add(*this, &SelectClassController::BindSkillRows);
}

void SelectClassController::OnGameInit() {
    // A class other than None is the sign of an existing hero. The game is let go on here, since
    // nothing else in this controller would do it for that player.
    if (_rules.gameState.playerClass != PlayerClass::None) {
        _rules.BeforeGameLoaded();
        Owner().Destroy();
        return;
    }
    characterNameField->SetText(_rules.gameState.characterName);
    canvas->SetEnabled(true);
    root->SetActive(true);
    // The preview wakes with the screen, so it can be dressed only now.
    Dress();
    for (std::size_t gender = 0; gender < genderIcons.size(); ++gender) {
        const bool chosen = gender == static_cast<std::size_t>(_rules.gameState.gender);
        genderIcons[gender]->color = chosen ? genderColors[gender] : colors[0];
    }
    // All options are made plain first, because SelectClassOption only resets the one chosen
    // before, and on opening there is none.
    for (const ClassOption& option : classOptions) option.icon->color = option.label->color = colors[0];
    SelectClassOption(classOptions.front());
}

// Moves the highlight in two steps: the previous option loses its marks at once, while the new one
// gets them after growing for 0.1 seconds. _highlighted changes at the start and _selectedOption
// at the end.
void SelectClassController::SelectClassOption(const ClassOption& option) {
    const ClassOption* previous = std::exchange(_highlighted, &option);
    ParallelPtr highlight = GameAnimation::Parallel()->Append(
        GameAnimation::Sequence()->Scale(option.button->Owner(), Vec2::All(ChosenScale), HighlightTime));
    // Choosing the same option again must not reset it, or it would be told to grow and to shrink
    // in the same animation.
    if (previous && previous != &option) {
        previous->sparks->Owner().SetActive(false);
        previous->focus->SetEnabled(false);
        previous->icon->color = previous->label->color = colors[0];
        highlight->Append(GameAnimation::Sequence()->Scale(previous->button->Owner(), Vec2::All(1), HighlightTime));
    }
    gameAnimator->Play(highlight->OnComplete(*this, [this, &option] {
        // A quicker tap may have overtaken this one. If Wizard is tapped and then Archer before
        // Wizard has grown, Wizard's completion finds Archer in _highlighted and leaves, so two
        // options are never marked together.
        if (_highlighted != &option) return;
        option.sparks->Owner().SetActive(true);
        option.icon->color = option.label->color = colors[1];
        option.focus->SetEnabled(true);
        _selectedOption = &option;
    }));
    // The class itself doesn't wait for the animation, so confirming while the button still grows
    // takes the new class.
    ShowClass(option.playerClass);
}

// Fills the sheet and dresses the preview for a class, which must have at least one skill because
// the first is described straight away. The list gets its skills before ShowSkill, which relies on
// the sparks that BindSkillRows collects from the rows.
void SelectClassController::ShowClass(PlayerClass playerClass) {
    _chosenClass = playerClass;
    const std::vector<SkillDefinition> skills = _rules.gameConfiguration.skillCollection.Find(playerClass);
    skillList->SetSkillDefinitions(skills);
    SkillSelected(skills.front().id);
    ShowSkill(0);
    statList->SetStats(_rules.gameConfiguration.FindClassStats(playerClass).baseStats);
    // What the last class held is taken off first, so that an archer's bow doesn't stay in the
    // hands of a class that brings no bow.
    for (EquipmentPart part :
         {EquipmentPart::MeleeWeapon1H, EquipmentPart::MeleeWeapon2H, EquipmentPart::Bow, EquipmentPart::Shield}) {
        preview->Unequip(part);
    }
    GiveStartingEquipment(playerClass);
}

void SelectClassController::GiveStartingEquipment(PlayerClass playerClass) {
    const auto* equipment =
        Utils::Find(_rules.gameConfiguration.initialEquipments, playerClass, &ClassStringList::playerClass);
    // A class without a list of starting equipment leaves the bag as it was.
    if (!equipment) return;
    InventoryCollection& bag = _rules.gameState.playerInventoryCollection;
    // The bag is replaced rather than added to, so trying several classes leaves only the items of
    // the last one.
    bag.items = {};
    for (const std::string& id : equipment->values) {
        ItemPtr item = _rules.gameConfiguration.gameInventoryCollection.Create(id, GetRandom());
        item->AddTag(ItemTag::Equipped);
        bag.items.push_back(item);
        Utils::TryEquip(*item, {preview.Get()});
    }
}

void SelectClassController::SkillSelected(const std::string& skillId) {
    const SkillDefinition& skill = _rules.gameConfiguration.skillCollection.Find(skillId);
    skillDescription->SetText(_rules.GetSkillDescription(skill, 0));
    skillName->SetText(LManager::Instance(*this).GetLocalized(skill.localizationNameKey));
    skillTypes[0]->SetActive(skill.active);
    skillTypes[1]->SetActive(!skill.active);
}

void SelectClassController::BindSkillRows(const std::vector<Handle<SkillItemComponent>>& rows) {
    skillSparks.clear();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SkillItemComponent& skill = *rows[row];
        skill.Owner().Require<Widget>().id = fmt::format("skill-{}", row);
        // The list can report its rows more than once. Removing the old handler first keeps a tap
        // on a reused row from being answered twice.
        skill.onUse.Remove(*this);
        skill.onUse.Add(*this, [this, row](const std::string& skillId) {
            SkillSelected(skillId);
            ShowSkill(row);
        });
        skillSparks.emplace_back(skill.Owner().Find("spark")->Require<ParticleEffect>());
    }
}

void SelectClassController::ShowSkill(std::size_t row) {
    for (std::size_t spark = 0; spark < skillSparks.size(); ++spark) {
        skillSparks[spark]->Owner().SetActive(spark == row);
    }
}

// Loads the other look and puts the bag's items on it again, since they were worn by the old one.
// Choosing the current gender does nothing. Going from 0 to 1 fades icon 0 to plain and then icon
// 1 to its own colour.
void SelectClassController::UpdateCharacter(int gender) {
    GameState& state = _rules.gameState;
    const int current = static_cast<int>(state.gender);
    if (gender == current) return;
    preview->clothHeldParts.clear();
    preview->LoadLook(_rules.gameConfiguration.characterTemplates.at(static_cast<std::size_t>(gender)));
    for (const ItemPtr& item : state.playerInventoryCollection.items) Utils::TryEquip(*item, {preview.Get()});
    gameAnimator->Play(GameAnimation::Sequence()
                           ->Color(*genderIcons.at(static_cast<std::size_t>(current)), colors[0], GenderFade)
                           ->Color(*genderIcons.at(static_cast<std::size_t>(gender)),
                                   genderColors.at(static_cast<std::size_t>(gender)), GenderFade));
    state.gender = static_cast<PlayerGender>(gender);
}

void SelectClassController::OnNameChanged(const std::string& text) {
    nameField->SetPicture(nameFieldBackgrounds[0]);
    _rules.gameState.characterName = text;
}

void SelectClassController::ValidateUserName() {
    if (Utils::IsEmpty(_rules.gameState.characterName)) nameField->SetPicture(nameFieldBackgrounds[1]);
}

// Sends the name and leaves the rest to the answer. An empty name returns before _updatingUserName
// is set, so the button still works after the error. Once set, the flag ignores further taps until
// the request is refused.
void SelectClassController::SelectClass() {
    if (_updatingUserName) return;
    const std::string& name = _rules.gameState.characterName;
    if (Utils::IsEmpty(name)) {
        nameField->SetPicture(nameFieldBackgrounds[1]);
        _rules.PublishError(LManager::Instance(*this).GetLocalized(nameRequiredLocalizedKey));
        return;
    }
    _updatingUserName = true;
    _rules.playFab.Call(UpdateUserTitleDisplayNameRequest{.DisplayName = name},
                        TiedTo(*this, [this](const UpdateUserTitleDisplayNameRequest::Result&) { OnNameTaken(); }),
                        TiedTo(*this, [this](const PlayFabError& error) { OnNameRefused(error); }));
}

void SelectClassController::OnNameTaken() {
    // The class must be in the state before saving, as OnGameInit tests it at the next start to
    // skip this screen.
    _rules.gameState.playerClass = _chosenClass;
    canvas->SetEnabled(false);
    root->SetActive(false);
    _rules.SaveGameState();
    _rules.BeforeGameLoaded();
    Owner().Destroy();
}

void SelectClassController::OnNameRefused(const PlayFabError& error) {
    // Clearing the flag lets the player try another name; the class has not been written yet, so
    // the hero still counts as unmade.
    _updatingUserName = false;
    _rules.HandleError(error);
}

void SelectClassController::Dress() {
    const GameState& state = _rules.gameState;
    preview->LoadLook(_rules.gameConfiguration.characterTemplates.at(static_cast<std::size_t>(state.gender)));
    for (const ItemPtr& item : Utils::FindClothAndEquipped(state.playerInventoryCollection)) {
        Utils::TryEquip(*item, {preview.Get()});
    }
}

}  // namespace quellmor

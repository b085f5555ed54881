/*
 * Follows a new player from the end of loading to a finished hero: choice of class, name, gender,
 * and the skills on show. Choosing an option dresses the hero at once, but the class is written
 * only after the server has accepted the name. The tests drive the screen's controller directly
 * and answer or fail the name request by hand.
 */
#include "core/content/GameContent.h"
#include "core/events/GameEventsHandler.h"
#include "presentation/ScreenTest.h"
#include "presentation/kit/Controls.h"
#include "progression/creation/ClassScreen.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

/// A new player on the game's own content, whose loading bar has just filled.
class CreationTest : public GameTest {
protected:
    CreationTest() {
        const GameContent& content = OwnContent();
        // Content and texts are copied in before the components that are built over the same
        // rules.
        configuration = content.configuration;
        localization = content.localization;
        Root().Spawn([this](Object& object) { AddPresentationComponents(object, Rules()); });
        creation = AddHeroCreation(Root(), Rules());
        Frame();
    }

    void Open() {
        Rules().OnGameLoadingCompleted();
        Frame();
    }

    // Lists ids in the order of the bag, so the tests also fix the order in which equipment is
    // handed out.
    std::vector<std::string> EquippedIds() {
        std::vector<std::string> ids;
        for (const ItemPtr& item : Bag().items) {
            if (item->HasTag(ItemTag::Equipped)) ids.push_back(item->id);
        }
        return ids;
    }

    bool Loaded() { return GameEventsHandler::Instance(GetScene()).Status() == GameLoadingStatus::Loaded; }

    // Turns false once the creation screen has been removed, which the tests use to see that it is
    // gone.
    Handle<SelectClassController> creation;
};

TEST_F(CreationTest, AHeroWhoHasAClassGoesStraightOn) {
    state.playerClass = PlayerClass::Archer;
    Open();
    EXPECT_TRUE(Loaded());
    EXPECT_FALSE(creation);
    EXPECT_EQ(playFab.Waiting<UpdateUserTitleDisplayNameRequest>(), 0);
}

TEST_F(CreationTest, ChoosingAClassDressesTheHeroInThatClassAlone) {
    Open();
    EXPECT_FALSE(Loaded());
    EXPECT_THAT(EquippedIds(), ElementsAre("WayfarerSword", "MilitiaShield", "SquireHelm", "SquirePlate"));
    // The third option is the wizard. Its three items replace the four given on opening, and no
    // save is asked for while the choice is still open.
    creation->SelectClassOption(creation->classOptions.at(2));
    EXPECT_THAT(EquippedIds(), ElementsAre("HazelWand", "ApprenticeHat", "ApprenticeRobe"));
    EXPECT_EQ(Bag().items.size(), 3u);
    EXPECT_NE(Bag().items[0]->uuid, Bag().items[1]->uuid);
    EXPECT_FALSE(Rules().SavePending());
}

TEST_F(CreationTest, ANameOfSpacesIsRefusedAndOneWithSpacesIsKeptAsTyped) {
    Open();
    creation->OnNameChanged("   ");
    // A name of spaces alone marks the field as wrong and is never sent to the server.
    creation->SelectClass();
    EXPECT_EQ(creation->nameField->PictureName(), ui::FieldErrorPicture);
    EXPECT_EQ(playFab.Waiting<UpdateUserTitleDisplayNameRequest>(), 0);

    creation->OnNameChanged("  Aldwyn ");
    EXPECT_EQ(creation->nameField->PictureName(), ui::FieldPicture);
    creation->SelectClass();
    // The second call comes while the first request is still waiting and must not send another.
    creation->SelectClass();
    EXPECT_EQ(playFab.Waiting<UpdateUserTitleDisplayNameRequest>(), 1);
    EXPECT_EQ(playFab.Answer<UpdateUserTitleDisplayNameRequest>().DisplayName, "  Aldwyn ");
}

TEST_F(CreationTest, ARefusedNameLeavesTheHeroUnmadeUntilATakenOne) {
    Open();
    creation->SelectClassOption(creation->classOptions.at(4));
    creation->OnNameChanged("Aldwyn");
    creation->SelectClass();
    // After a refusal the class is still unset and loading is not finished, so the player can try
    // again.
    playFab.Fail<UpdateUserTitleDisplayNameRequest>(PlayFabErrorCode::NameNotAvailable);
    EXPECT_EQ(state.playerClass, PlayerClass::None);
    EXPECT_FALSE(Loaded());

    // The class is the one whose equipment was given, though its highlight has not settled.
    creation->SelectClassOption(creation->classOptions.at(1));
    // The name typed earlier is still held, so the second attempt needs no new input.
    creation->SelectClass();
    playFab.Answer<UpdateUserTitleDisplayNameRequest>();
    EXPECT_EQ(state.playerClass, PlayerClass::Paladin);
    EXPECT_TRUE(Loaded());
    EXPECT_TRUE(Rules().SavePending());
    // The screen is removed only with a later frame, so it is not checked right after the answer.
    Frame();
    EXPECT_FALSE(creation);
}

// Index 0 is male, which the hero already is, and 1 is female. Changing the look leaves the four
// items in the bag as they are.
TEST_F(CreationTest, TheLookChangesOnlyForTheOtherGender) {
    Open();
    creation->UpdateCharacter(0);
    EXPECT_EQ(state.gender, PlayerGender::Male);
    creation->UpdateCharacter(1);
    EXPECT_EQ(state.gender, PlayerGender::Female);
    EXPECT_EQ(Bag().items.size(), 4u);
}

TEST_F(CreationTest, ATappedSkillIsDescribedAndMarked) {
    Open();
    creation->SelectClassOption(creation->classOptions.at(2));
    const std::vector<SkillDefinition> skills = configuration.skillCollection.Find(PlayerClass::Wizard);
    creation->SkillSelected(skills.at(1).id);
    EXPECT_EQ(creation->skillName->Text(), localization.GetLocalized(skills[1].localizationNameKey));
    // The two marks exclude each other: the first is lit for an active skill, the second for one
    // that is not.
    EXPECT_EQ(creation->skillTypes[0]->Active(), skills[1].active);
    EXPECT_EQ(creation->skillTypes[1]->Active(), !skills[1].active);
}

}  // namespace
}  // namespace quellmor

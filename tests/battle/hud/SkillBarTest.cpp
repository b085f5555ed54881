/*
 * Tests the skill bar as a player meets it. Taps go through the input router to the widgets, and
 * results are read from the texts, pictures and fills on screen, as well as from the hero's stats,
 * the bag and the sounds. Show builds the whole arrangement and comes before any tap; potions may
 * be given before or after it. Several changes are animated, so a test runs some time before it
 * reads them.
 */
#include "battle/BattleFixture.h"
#include "battle/hud/AutoPlayView.h"
#include "battle/hud/PlayerEnergyController.h"
#include "battle/hud/SkillBarScreen.h"
#include "battle/hud/SkillController.h"
#include "battle/hud/SkillList.h"
#include "platform/ui/WidgetSurvey.h"
#include "platform/ui/input/InputRouter.h"
#include "presentation/kit/Basics.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The skill bar on a screen of its own, bound to a warrior and a monster within its reach.
class SkillBarTest : public BattleFixture {
protected:
    // The order matters: the monster precedes the hero, which learns of its enemies when it is
    // spawned, and the bar is bound before onPlayerCreated is raised, or it would miss the hero.
    // The monster's large health lets it outlast the skills used on it, and 100 energy pays for
    // the class skill, which costs 30.
    void Show() {
        SpawnMonster({0, 0}, 100000);
        SpawnHero();
        SkillsOnly(*Hero());
        Hero()->stats.energy = 100;
        Object& screen = Root().Spawn(ui::Screen(Theme::Order::Hud, ui::SkillBar().At(Anchor::BottomEdge)));
        bar = screen.Child(0);
        BindSkillBar(*bar, onPlayerCreated, Rules().onKill);
        onPlayerCreated.Raise(*heroSide);
        Frame();
    }

    PlayerAI* Hero() const { return heroSide->playerAI.Get(); }
    SkillController& Skills() const { return bar->Require<SkillController>(); }
    PlayerEnergyController& Energy() const { return bar->Require<PlayerEnergyController>(); }
    SupplySkillItemComponent& HealthPotion() const { return *Skills().supplySkills.at(0); }

    // The texts of all widgets of that name, in the order of the survey. An empty result means
    // that no such widget is shown, which tests use to check that a count has gone.
    std::vector<std::string> Texts(std::string_view name) const {
        std::vector<std::string> texts;
        for (const SeenWidget& widget : SurveyWidgets(GetScene())) {
            if (widget.name == name) texts.push_back(widget.text);
        }
        return texts;
    }

    // Presses and releases at the centre of the first widget of that name, then runs a frame so
    // that the tap takes effect. A widget that is not shown fails the test instead of being passed
    // over silently.
    void Tap(std::string_view name) {
        for (const SeenWidget& widget : SurveyWidgets(GetScene())) {
            if (widget.name != name) continue;
            InputRouter::Of(GetScene()).PointerDown(widget.rect.Centre());
            InputRouter::Of(GetScene()).PointerUp(widget.rect.Centre());
            Frame();
            return;
        }
        FAIL() << name << " is not shown";
    }

    // Announces a kill without a fight. The hero was spawned earlier and is never told of this
    // monster, so it does not turn to it.
    void Kill() {
        BaseCharacter& fallen = SpawnMonster({3, 0}, 1);
        fallen.stats.status = AliveStatus::Dead;
        Rules().onKill.Raise({.attacker = *Hero(), .defender = fallen});
    }

    Event<PlayerContext&> onPlayerCreated;
    Handle<Object> bar;
};

TEST_F(SkillBarTest, APotionSlotCountsWhatIsLeftAndEmptiesIntoItsPicture) {
    Give("HealthPotion", 2);
    Show();
    EXPECT_THAT(Texts("skills/health-potion/count"), ElementsAre("2"));
    Tap("skills/health-potion");
    Run(0.1);
    EXPECT_THAT(Texts("skills/health-potion/count"), ElementsAre("2")) << "the change fades in";
    Run(0.4);
    EXPECT_THAT(Texts("skills/health-potion/count"), ElementsAre("1"));
    EXPECT_GT(HealthPotion().fillIcon->fillAmount, 0.9f) << "the shade covers the slot while it cools down";

    // Ends the cooldown; otherwise the second tap would meet a slot that is not ready.
    Hero()->autoSkillAction->ResetSkills();
    Tap("skills/health-potion");
    Run(0.1);
    // Going from one potion to none takes effect within 0.1 seconds, unlike the change from 2 to 1
    // above, which still showed the old count at that point.
    EXPECT_THAT(Texts("skills/health-potion/count"), IsEmpty());
    EXPECT_TRUE(HealthPotion().defaultIcon->Owner().ActiveInScene());
    int used = 0;
    HealthPotion().onUse.Add(Root(), [&] { ++used; });
    Tap("skills/health-potion");
    EXPECT_EQ(used, 0) << "an empty slot takes no taps";

    Give("HealthPotion", 3);
    EXPECT_THAT(Texts("skills/health-potion/count"), ElementsAre("3")) << "a first potion shows at once";
    EXPECT_FALSE(HealthPotion().defaultIcon->Owner().ActiveInScene());
}

TEST_F(SkillBarTest, AHoardOfPotionsIsCountedShort) {
    // Still fits a 32-bit int, whose largest value is 2,147,483,647.
    Give("HealthPotion", 2'000'000'000);
    Show();
    EXPECT_THAT(Texts("skills/health-potion/count"), ElementsAre("2B"));
}

TEST_F(SkillBarTest, TheClassSkillShowsItsCostRunsAndFillsBackAsItCoolsDown) {
    Show();
    SkillItemComponent& active = *Skills().activeSkill;
    EXPECT_THAT(Texts("skills/active/cost"), ElementsAre("30"));
    EXPECT_EQ(active.icon->PictureName(), "skills/DevilFury");

    Tap("skills/active");
    Run(0.1);
    EXPECT_TRUE(active.IsActive());
    EXPECT_TRUE(active.activeEffect->Owner().ActiveInScene()) << "a skill that lasts glows while it does";
    Run(6);
    EXPECT_FALSE(active.IsActive());
    EXPECT_FALSE(active.activeEffect->Owner().ActiveInScene());
    // The ring works opposite to the shade on a potion slot: it is empty when the cooldown starts
    // and full when the skill is ready, so below half means that most of the wait is still ahead.
    EXPECT_LT(active.ring->fillAmount, 0.5f);
    Run(7);
    EXPECT_EQ(active.ring->fillAmount, 1);
    EXPECT_THAT(mixer.Sounding(), testing::Contains("SkillReady"));
}

TEST_F(SkillBarTest, AFallenHeroLeavesTheBarShaded) {
    Give("HealthPotion", 2);
    Show();
    Hero()->stats.status = AliveStatus::Dead;
    Hero()->onAliveStatusChanged.Raise(AliveStatus::Dead);
    Tap("skills/health-potion");
    Run(0.2);
    // The tap came after the fall, so no potion may be spent. The shade at 1 and the ring at 0
    // both stand for a slot that cannot be used.
    EXPECT_EQ(Bag().GetItemsCount("HealthPotion"), 2);
    EXPECT_EQ(HealthPotion().fillIcon->fillAmount, 1);
    EXPECT_EQ(Skills().activeSkill->ring->fillAmount, 0);
}

TEST_F(SkillBarTest, TheEnergyBarFillsAtEachKillWhileTheHeroLivesAndFlashesAtARefusal) {
    Show();
    Hero()->stats.energy = 0;
    Kill();
    Kill();
    Run(0.4);
    // Each kill brings 8 energy: two make 16, which is 0.16 of the bar, and the third below makes
    // 24.
    EXPECT_THAT(Texts("skills/energy"), ElementsAre("16 / 100"));
    EXPECT_FLOAT_EQ(Energy().fillAmount->fillAmount, 0.16f);

    heroSide->UpdateStatsIgnoreHealth();
    Kill();
    Run(0.4);
    EXPECT_THAT(Texts("skills/energy"), ElementsAre("24 / 100")) << "a stat refresh keeps the energy";

    // The skill costs 30 and the hero has 24, so the tap is refused, and the bar answers with a
    // flash and a sound.
    Tap("skills/active");
    Run(0.1);
    EXPECT_GT(Energy().fillWarn->color.a, 0.5f);
    EXPECT_THAT(mixer.Sounding(), testing::Contains("EnergyEmpty"));

    Hero()->stats.status = AliveStatus::Dead;
    Hero()->onAliveStatusChanged.Raise(AliveStatus::Dead);
    Kill();
    Run(0.4);
    // After the fall the bar shows empty, but the hero's own energy stays at 24: the display is
    // cleared, and the last kill adds nothing.
    EXPECT_EQ(Energy().fillAmount->fillAmount, 0);
    EXPECT_EQ(Hero()->stats.energy, 24);
}

TEST_F(SkillBarTest, TheAutoSwitchKeepsTheSettingAndTurnsTheRaysFromTheStartEachTime) {
    Show();
    const Object& rays = bar->Require<AutoPlayView>().icon->Owner();
    Tap("skills/auto");
    EXPECT_TRUE(state.settings.autoUseSkills);
    EXPECT_TRUE(Rules().SavePending());
    Run(1);
    EXPECT_NE(rays.rotation, 0);

    Tap("skills/auto");
    // Switching off leaves the rays at the angle they had reached. The return to the start happens
    // when they are switched on again.
    const float stopped = rays.rotation;
    Run(0.5);
    EXPECT_FALSE(state.settings.autoUseSkills);
    EXPECT_EQ(rays.rotation, stopped);
    // A turn a second: the tap's own step has moved it a few degrees from the start.
    Tap("skills/auto");
    // At a turn a second, 15 degrees are about 42 ms of turning, room for the tap's frame but not
    // for going on from an arbitrary old angle.
    EXPECT_NEAR(rays.rotation, 0, 15);
}

TEST_F(SkillBarTest, AListKeepsItsRowsForTheNextClass) {
    Show();
    Object& holder = Root().Spawn(ui::Screen(Theme::Order::Hud, ui::SkillList(configuration.skillCollection)));
    auto& list = holder.Child(0).Require<quellmor::SkillList>();
    std::vector<std::size_t> told;
    list.onListUpdated.Add(
        Root(), [&](const std::vector<Handle<SkillItemComponent>>& rows) { told.push_back(rows.size()); });
    const std::vector<SkillDefinition>& all = configuration.skillCollection.skillDefinitions;
    // Needs at least five skills in the content. The lists go from five to four and back, and the
    // shorter one starts at the second skill, so the first row has to be filled anew for the last
    // list.
    list.SetSkillDefinitions({all.begin(), all.begin() + 5});
    const Handle<SkillItemComponent> first = list.skillComponents.front();
    list.SetSkillDefinitions({all.begin() + 1, all.begin() + 5});
    // Gives a row that was destroyed the time to disappear, in which case the handle kept in
    // `first` would no longer match.
    Frame();
    list.SetSkillDefinitions({all.begin(), all.begin() + 5});
    EXPECT_THAT(told, ElementsAre(5, 4, 5));
    EXPECT_EQ(list.skillComponents.front(), first);
    EXPECT_EQ(first->icon->PictureName(), all.front().icon);
    // The frame is not simply picked by the number of the row: the first row has picture 1 and the
    // second picture 0.
    EXPECT_EQ(first->frame->PictureName(), configuration.skillCollection.frames.at(1));
    EXPECT_EQ(list.skillComponents.at(1)->frame->PictureName(), configuration.skillCollection.frames.at(0));
}

}  // namespace
}  // namespace quellmor

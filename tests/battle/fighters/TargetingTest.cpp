/*
 * Tests which characters the hero and the camera pick as targets, and that a health effect can be
 * undone. The hero is spawned last because it learns only of the monsters that exist by then.
 * Deaths are staged by setting the status, without a blow.
 */
#include <gmock/gmock.h>

#include "battle/BattleFixture.h"
#include "battle/actions/AttackActionRunner.h"
#include "battle/results/ResultSteps.h"

namespace quellmor {
namespace {

using TargetingTest = BattleFixture;

TEST_F(TargetingTest, TheHeroChoosesTheNearestLivingEnemyAndIgnoresTapsOnTheFallen) {
    BaseCharacter& far = SpawnMonster({2, 0});
    BaseCharacter& near = SpawnMonster({0.5f, 0});
    BaseCharacter& fallen = SpawnMonster({0.2f, 0});
    fallen.stats.status = AliveStatus::Dead;
    PlayerAI& hero = SpawnHero();
    // From the hero at -1 the distances are 3 to `far`, 1.5 to `near` and 1.2 to `fallen`: the
    // closest of all is passed over because it is dead.
    EXPECT_EQ(hero.actionRunner->targetCharacter.Get(), &near);

    hero.OnClick(fallen.Owner());
    EXPECT_EQ(hero.actionRunner->targetCharacter.Get(), &near);
    hero.OnClick(far.Owner());
    EXPECT_EQ(hero.actionRunner->targetCharacter.Get(), &far);

    // When the target falls the nearest of those still standing takes its place.
    far.stats.status = AliveStatus::Dead;
    // Setting the status tells nobody, so the event is raised by hand, and only after the status
    // is set, for the new choice looks at who still stands.
    far.onAliveStatusChanged.Raise(AliveStatus::Dead);
    EXPECT_EQ(hero.actionRunner->targetCharacter.Get(), &near);
}

TEST_F(TargetingTest, TheCameraSkipsMembersWhoseBodiesAreGone) {
    BaseCharacter& gone = SpawnMonster();
    BaseCharacter& standing = SpawnMonster({1, 0});
    auto& wave = Root().AddChild("wave").Add<EnemyContext>();
    wave.enemies = {gone, standing};
    gone.Owner().Destroy();
    Frame();

    auto& camera = Root().Add<FollowCamera>();
    Object& script = Root().AddChild("script");
    // The script sleeps until its step and sequence are filled in, so that the sequence does not
    // start without them.
    script.SetActive(false);
    auto& step = script.Add<RetargetCamera>();
    step.teamContexts = {wave};
    step.cameraTargetGroup = camera;
    script.Add<SequenceComponent>().steps = {step};
    script.SetActive(true);
    Frame();
    Frame();
    ASSERT_EQ(camera.targets.size(), 1u);
    EXPECT_EQ(camera.targets.front().object.Get(), &standing.Owner());
}

TEST_F(TargetingTest, AHealthEffectThatEndsGivesBackWhatItTook) {
    BaseCharacter& monster = SpawnMonster({0.5f, 0}, 1000);
    CharacterEffect frail{.id = "Frail",
                          .properties = {{EffectPropertyType::DecreaseHealthMultiplier, 1}},
                          .endTime = Rules().Now() + 1000,
                          .effectType = ItemEffectType::StatDeBuff};
    OfflineGameService::EnableEffect(frail, monster.stats, true);
    // A decrease of 1 simply taken from a multiplier of 1 would leave 1000 · 0 = 0, and no scaling
    // brings health back from 0. Something must therefore remain while the effect runs.
    EXPECT_GT(monster.stats.health, 0);
    EXPECT_LT(monster.stats.health, 1000);
    OfflineGameService::EnableEffect(frail, monster.stats, false);
    EXPECT_FLOAT_EQ(monster.stats.health, 1000);
    EXPECT_FLOAT_EQ(monster.stats.maxHealth, 1000);
}

}  // namespace
}  // namespace quellmor

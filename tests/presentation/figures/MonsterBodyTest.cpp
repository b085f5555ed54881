/*
 * Checks how a monster's figure is assembled from its rig, turned, struck and animated. The
 * fixture puts a hand-made rig into the configuration, and Spawn then builds a monster from it by
 * name and records the events it raises. The geometry tests read the resulting object tree and
 * scales directly, while the last test swaps in the shipped rigs and steps time to find when a
 * blow and a fall are announced.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "core/content/GameContent.h"
#include "platform/world/Sprite.h"
#include "presentation/figures/MonsterBody.h"
#include "support/GameTest.h"
#include "support/OwnContent.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A goblin put together otherwise: an arm listed before the body that it hangs from, so drawn behind it.
MonsterRig Puppet() {
    // Joints are canvas pixels with y downwards. The second entry of a part names its parent, and
    // feet leaves it empty, so it does not count among the children of body.
    return {.animation = "monster",
            .scale = 0.5f,
            .shadow = "monsters/shadow",
            .shadowWidth = 128,
            .hit = {128, 136},
            .top = {128, 36},
            .parts = {{"back", "body", "monsters/goblin/back", {152, 164}},
                      {"body", "", "monsters/goblin/body", {128, 196}},
                      {"head", "body", "monsters/goblin/head", {128, 156}},
                      {"front", "body", "monsters/goblin/front", {100, 164}},
                      {"feet", "", "monsters/goblin/feet", {128, 236}}}};
}

struct MonsterBodyTest : GameTest {
    MonsterBodyTest() { configuration.monsters = {{"puppet", Puppet()}}; }

    // The monster name must already be a key of configuration.monsters, since the component looks
    // it up while the object is being spawned.
    MonsterBody& Spawn(const std::string& monster) {
        MonsterBody& body =
            Root().Spawn([&](Object& object) { object.Add<MonsterBody>(monster); }).Require<MonsterBody>();
        body.Events().onEvent.Add(body, [this](std::string_view event) { events.emplace_back(event); });
        return body;
    }

    std::vector<std::string> events;
};

TEST_F(MonsterBodyTest, EachPartTurnsAboutItsJointAndStacksInTheRigsOrder) {
    Object& body = *Spawn("puppet").Owner().Find("body");
    // Three parts hang from body, and its own picture takes the fourth place, between back and
    // head, as in the rig's list.
    ASSERT_EQ(body.ChildCount(), 4u);
    EXPECT_EQ(body.Child(0).name, "back");
    EXPECT_EQ(body.Child(1).Require<Sprite>().PictureName(), "monsters/goblin/body");
    EXPECT_EQ(body.Child(2).name, "head");
    EXPECT_EQ(body.Child(3).name, "front");

    // The arm's joint lies 24 to the right of the body's and 32 above it, on a canvas whose y points down.
    Object& arm = body.Child(0);
    EXPECT_FLOAT_EQ(arm.position.x, 0.24f);
    EXPECT_FLOAT_EQ(arm.position.y, 0.32f);
    // The joint object carries the position and its child the picture, whose pivot is the joint as
    // a fraction of the 256 pixel canvas, with y turned upwards.
    const Sprite& picture = arm.Child(0).Require<Sprite>();
    EXPECT_FLOAT_EQ(picture.pivot.x, 152.0f / 256);
    EXPECT_FLOAT_EQ(picture.pivot.y, 1 - 164.0f / 256);
}

TEST_F(MonsterBodyTest, TurningFlipsOnlyTheFigureAndABlowSpringsBackToItsSize) {
    MonsterBody& monster = Spawn("puppet");
    Object& figure = monster.Figure();
    const Vec2 shadow = monster.Owner().Find("shadow")->scale;

    monster.SetDirection({1, 0});
    EXPECT_EQ(figure.scale, (Vec2{-0.5f, 0.5f}));
    // A purely vertical direction says nothing about left or right, so the last facing stays.
    monster.SetDirection({0, -1});
    EXPECT_EQ(figure.scale, (Vec2{-0.5f, 0.5f}));

    monster.Hit();
    Run(0.05);
    EXPECT_LT(figure.scale.x, -0.5f);
    EXPECT_LT(figure.scale.y, 0.5f);
    // Turning in the middle of the blow flips the sign but keeps the stretch, hence more than 0.5
    // rather than exactly 0.5.
    monster.SetDirection({-1, 0});
    EXPECT_GT(figure.scale.x, 0.5f);

    Run(1.5);
    EXPECT_EQ(figure.scale, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(monster.Owner().Find("shadow")->scale, shadow);
}

TEST_F(MonsterBodyTest, AMonsterThatCannotBeBuiltIsReported) {
    MonsterRig flat = Puppet();
    flat.parts[1].picture = "monsters/shadow";
    configuration.monsters.emplace("flat", flat);
    for (const auto& [monster, problem] : {std::pair{"nobody", "There is no monster \"nobody\""},
                                           std::pair{"flat", "monsters/shadow is not drawn on the whole canvas"}}) {
        SCOPED_TRACE(monster);
        Root().Spawn([&](Object& object) { object.Add<MonsterBody>(monster); });
        // Exactly one error per monster is expected, so the first failure must not bring on
        // others.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(problem)));
    }
}

/// The shipped monsters, each with the clips that its rig names.
struct ShippedMonsterTest : MonsterBodyTest {
    // Runs after the base constructor, so this assignment replaces the puppet.
    ShippedMonsterTest() { configuration.monsters = OwnContent().configuration.monsters; }
};

TEST_F(ShippedMonsterTest, EveryStatePlaysItsClipAndTheBlowAndTheFallAreAnnounced) {
    ASSERT_GE(configuration.monsters.size(), 6u);
    for (const auto& name : configuration.monsters | std::views::keys) {
        SCOPED_TRACE(name);
        events.clear();
        MonsterBody& monster = Spawn(name);
        for (const MonsterState state : ValuesOf<MonsterState>()) {
            monster.SetState(state);
            Run(0.1);
            EXPECT_EQ(monster.GetAnimator().StateName(), NameOf(state));
        }

        monster.SetState(MonsterState::Ready);
        monster.Attack();
        Run(0.35);
        // A single entry also shows that the walk through the states above, 0.1 seconds each,
        // announced nothing.
        EXPECT_THAT(events, ElementsAre("Hit"));
        Run(1.2);
        monster.SetState(MonsterState::Death);
        // The fall is announced between 0.65 and 0.75 seconds after the state is set, so a shipped
        // death clip with other timing fails here.
        Run(0.65);
        EXPECT_THAT(events, ElementsAre("Hit"));
        Run(0.1);
        EXPECT_THAT(events, ElementsAre("Hit", "Dead"));

        // A dead monster strikes no more.
        monster.Attack();
        Run(1);
        EXPECT_THAT(events, ElementsAre("Hit", "Dead"));
        monster.Owner().Destroy();
    }
}

}  // namespace
}  // namespace quellmor

/*
 * Runs an animator on a small state machine written as JSON and checks the pose, the events and
 * the parameters it leaves behind. The fixture writes the JSON to a temporary folder, loads it
 * through the assets, and records event names from a relay on the animated object. Tests set
 * parameters and triggers, advance the time, and then compare.
 */
#include <gmock/gmock.h>

#include "platform/world/AnimationEventRelay.h"
#include "platform/world/Animator.h"
#include "support/TestAssets.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

// The first layer holds the main states and the second adds a flinch on top of them. State 9 leads
// to Death from any state, while the Slash trigger also needs State to be 0. "Hit" is both a
// trigger of the second layer and an event of the Slash clip.
constexpr const char* Fighter = R"({
  "parameters": {"State": 0, "Action": 0, "Speed": 1},
  "triggers": ["Slash", "Hit"],
  "layers": [
    {
      "states": [
        {"name": "Idle", "duration": 1, "loop": true, "set": {"Action": 0}, "events": [{"time": 0, "name": "Breath"}]},
        {"name": "Slash", "duration": 0.4, "speed": "Speed",
         "tracks": [{"target": "arm", "property": "Rotation", "ease": "Linear", "keys": [[0, 0], [0.4, 80]]}],
         "events": [{"time": 0.2, "name": "Hit"}, {"time": 0.4, "name": "Done"}],
         "transitions": [{"to": "Idle", "atEnd": true, "fade": 0.2}]},
        {"name": "Death", "duration": 0.1, "events": [{"time": 0.1, "name": "Dead"}]}
      ],
      "fromAnyState": [{"to": "Death", "when": {"State": 9}}, {"to": "Slash", "trigger": "Slash", "when": {"State": 0}}]
    },
    {
      "states": [
        {"name": "Steady"},
        {"name": "Flinch", "duration": 1, "tracks": [{"target": "arm", "property": "Rotation", "keys": [[0, 5]]}]}
      ],
      "fromAnyState": [{"to": "Flinch", "trigger": "Hit"}]
    }
  ]
})";

struct AnimatorTest : testing::Test {
    AnimatorTest() {
        body.Add<AnimationEventRelay>().onEvent.Add(body,
                                                    [this](std::string_view name) { events.emplace_back(name); });
    }

    // Declaration order matters: the assets are built from the folder, the engine from the assets,
    // and the animator loads its clips through them.
    TemporaryFolder folder;
    Assets assets = AssetsOf(folder, {{"animations/fighter.json", Fighter}});
    TestEngine game{assets};
    Object& body = game.Root().AddChild();
    Object& arm = body.AddChild("arm");
    Animator& animator = body.Add<Animator>("fighter");
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnceAndFadesBack) {
    animator.SetTrigger("Slash");
    animator.SetBool("Action", true);
    // The arm turns 80 degrees in 0.4 seconds, so 0.1 seconds gives 20. Slash began before Idle
    // ever played, so there is no "Breath".
    game.Frame(0.1);
    EXPECT_FLOAT_EQ(arm.pose.rotation, 20);
    EXPECT_THAT(events, ElementsAre());

    animator.SetTrigger("Hit");
    animator.SetFloat("Speed", 3);
    // At speed 3 the clip advances by 0.6, past its end at 0.4. Both events inside that one step
    // must be reported, in order, and the flinch adds its 5.
    game.Frame(0.2);
    EXPECT_FLOAT_EQ(arm.pose.rotation, 80 + 5);
    EXPECT_THAT(events, ElementsAre("Hit", "Done"));

    // Half of the 0.2-second fade has passed, leaving 40 of the 80. Entering Idle has set Action
    // back to 0.
    game.Frame(0.1);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_FLOAT_EQ(arm.pose.rotation, 40 + 5);
    EXPECT_FALSE(animator.GetBool("Action"));
}

TEST_F(AnimatorTest, ALoopRepeatsItsEventsAndAHeldStateDoesNot) {
    // "Breath" falls at 0, 1 and 2 seconds. Death does not loop, so holding it for a second
    // reports "Dead" once.
    game.Run(2.5);
    animator.SetInt("State", 9);
    game.Run(1);
    EXPECT_THAT(events, ElementsAre("Breath", "Breath", "Breath", "Dead"));
}

TEST_F(AnimatorTest, ReactivatedFromItsOwnEventItStartsOver) {
    body.Require<AnimationEventRelay>().onEvent.Add(body, [this](std::string_view name) {
        if (name != "Dead") return;
        // Switching off and on inside the event handler restarts the animator in Idle with State
        // back at 0; were it still 9, the body would die again and report "Dead" twice.
        body.SetActive(false);
        body.SetActive(true);
    });
    animator.SetInt("State", 9);
    game.Run(0.5);
    EXPECT_THAT(events, ElementsAre("Dead", "Breath"));
    // A trigger that the JSON does not declare is an error, which catches misspelt names.
    EXPECT_THROW(animator.SetTrigger("Slsh"), std::logic_error);
}

}  // namespace
}  // namespace quellmor

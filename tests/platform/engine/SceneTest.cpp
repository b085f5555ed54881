/*
 * Pins down the lifecycle of scene objects: the order of callbacks, delayed destruction, reloads,
 * fixed steps, error handling and nested positions. One helper component writes each callback it
 * gets into a shared trace, and another runs a given action from an update, a routine or an event.
 * Tests build objects, run frames and compare the trace or look at handles, which turn empty when
 * their target is gone. Destruction and reloads take effect during a frame, so a frame has to run
 * before the result is checked.
 */
#include <gmock/gmock.h>

#include "support/TestEngine.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Tracer : Component {
    Tracer(Trace& into, std::string prefix) : trace(into), name(std::move(prefix)) {}
    void Note(const char* what) { trace.push_back(name + what); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate(float) override { Note("update"); }
    void OnLateUpdate(float) override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Refers to the test's own list, which must outlive the component because destruction is noted
    // too.
    Trace& trace;
    std::string name;
};

/// Does one thing from each of the three places where the engine can call into it.
struct Actor : Component {
    enum class From { Update, Routine, Event };
    From from = From::Update;
    std::function<void(Actor&)> act;
    Event<> event;

private:
    void OnCreate() override {
        event.Add(*this, [this] { act(*this); });
        StartRoutine(Loop());
    }
    void OnUpdate(float) override {
        if (from == From::Update) act(*this);
        if (from == From::Event) event.Raise();
    }
    Routine Loop() {
        // Too long for a string's inner buffer, so the suspended routine owns heap memory that has
        // to be freed when the routine is dropped.
        const std::string onTheHeap(100, 'x');
        for (;;) {
            co_await EndOfFrame;
            if (from == From::Routine) act(*this);
        }
    }
};

struct SceneTest : testing::Test {
    Trace Taken() { return std::exchange(trace, {}); }

    // Declared before the game, so it is destroyed after it and components that end with the game
    // can still write here.
    Trace trace;
    TestEngine game;
};

TEST_F(SceneTest, CallbacksComeInOrder) {
    Object& object = game.Root().Spawn([&](Object& parent) {
        parent.Add<Tracer>(trace, "");
        parent.AddChild().Add<Tracer>(trace, "off ").SetEnabled(false);
    });
    // All creates come before the first enable, and a disabled component is created but not
    // enabled.
    EXPECT_THAT(Taken(), ElementsAre("create", "off create", "enable"));

    // 0.04 seconds hold two fixed steps of 0.02. The start callback waits for this first frame and
    // comes ahead of them.
    game.Frame(0.04);
    EXPECT_THAT(Taken(), ElementsAre("start", "fixed", "fixed", "update", "late"));

    object.SetActive(false);
    game.Frame();
    object.SetActive(true);
    // The inactive frame adds nothing.
    EXPECT_THAT(Taken(), ElementsAre("disable", "enable"));

    const Handle<Object> handle = object;
    object.Destroy();
    // Destroying only marks the object. It still gets the next frame's update and late update, and
    // then the handle empties.
    EXPECT_TRUE(handle);
    // No time passes, so no fixed step appears. The disabled component goes straight to destroy,
    // since it was never enabled.
    game.Frame(0);
    EXPECT_THAT(Taken(), ElementsAre("update", "late", "disable", "destroy", "off destroy"));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, AnObjectThatWasNeverActiveHearsNothing) {
    game.Root()
        .Spawn([&](Object& object) {
            object.SetActive(false);
            object.Add<Tracer>(trace, "");
        })
        .Destroy();
    game.Frame();
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, TimeScaleSpeedsUpFixedStepsAndALongFrameIsCut) {
    game.Root().AddChild().Add<Tracer>(trace, "");
    game.engine.time.scale = 2;
    for (int frame = 0; frame < 60; ++frame) game.Frame(1.0 / 60);
    // Sixty frames make one real second, or two game seconds at this scale: 100 steps of 0.02.
    EXPECT_EQ(std::ranges::count(Taken(), "fixed"), 100);

    // Uncut, this frame would need 360,000 steps. It is held to 25, half a game second.
    game.Frame(3600);
    EXPECT_EQ(std::ranges::count(Taken(), "fixed"), 25);
}

TEST_F(SceneTest, AnythingMayBeEndedFromInsideItself) {
    const std::function<void(Actor&)> endings[] = {
        [](Actor& actor) { actor.Owner().Destroy(); },
        [](Actor& actor) { actor.RemoveFromOwner(); },
        [](Actor& actor) { actor.GetEngine().ReloadScene(); },
        [](Actor& actor) {
            actor.StopAllRoutines();
            actor.event.Clear();
            actor.Owner().SetActive(false);
            actor.Owner().Destroy();
            actor.Owner().Destroy();
        },
    };
    for (const auto from : {Actor::From::Update, Actor::From::Routine, Actor::From::Event}) {
        for (const auto& ending : endings) {
            int acts = 0;
            const Handle<Actor> actor = game.Spawn<Actor>([&](Actor& fresh) {
                fresh.from = from;
                fresh.act = [&](Actor& self) {
                    ending(self);
                    // Reads a captured reference after the ending has run, so the actor and the
                    // function stored in it must survive until the call returns.
                    ++acts;
                };
            });
            game.Run(0.1);
            EXPECT_FALSE(actor);
            // The action must not run again in later frames, nor in the rest of the frame that
            // ended the actor.
            EXPECT_EQ(acts, 1);
        }
    }
}

TEST_F(SceneTest, AnObjectCannotEscapeItsEndOrCostItsSiblingOne) {
    struct Leaver : Component {
        // Moves its object out of the dying parent in the middle of the destruction. The object
        // must still end, and the change to the child list must not make the engine skip the
        // sibling.
        void OnDestroy() override { Owner().SetParent(GetScene().Root()); }
    };
    Object& parent = game.Root().AddChild();
    const Handle<Leaver> leaver = parent.AddChild().Add<Leaver>();
    parent.AddChild().Add<Tracer>(trace, "");
    parent.Destroy();
    game.Frame();
    EXPECT_FALSE(leaver);
    EXPECT_EQ(trace.back(), "destroy");
}

TEST_F(SceneTest, AReloadStartsCleanAndDropsWhatWasPending) {
    // The reload runs this function again, which is why a new actor is found at the end.
    game.engine.LoadScene([](Object& root) { root.AddChild().Add<Actor>().act = [](Actor&) {}; });
    const Handle<Actor> before = game.GetScene().Find<Actor>();
    game.GetScene().Local<int>() = 7;
    game.engine.time.scale = 2;
    // The listener and the reply below are tied to the old actor. Both are triggered only after
    // the reload and must stay silent.
    game.engine.onFocus.Add(*before, [] { FAIL(); });
    const auto reply = TiedTo(*before, [] { FAIL(); });

    // Destruction and reload are both pending in the same frame, so the actor has two reasons to
    // end and must end once.
    before->Owner().Destroy();
    game.engine.ReloadScene();
    game.Frame();
    game.engine.replies.Post(reply);
    game.engine.onFocus.Raise(true);
    game.Frame();

    EXPECT_FALSE(before);
    EXPECT_NE(game.GetScene().Find<Actor>(), nullptr);
    EXPECT_EQ(game.GetScene().Local<int>(), 0);
    EXPECT_EQ(game.engine.time.scale, 1);
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    for (const auto from : {Actor::From::Update, Actor::From::Routine}) {
        game.Spawn<Actor>([&](Actor& actor) {
            actor.from = from;
            actor.act = [](Actor&) { throw std::runtime_error("broken"); };
        });
    }
    // Added after the two throwing actors, so its update shows that their exceptions did not stop
    // the frame.
    game.Root().AddChild().Add<Tracer>(trace, "");
    game.Frame();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::EndsWith("Actor] broken"), "[Routine] broken"));
    EXPECT_THAT(trace, testing::Contains("update"));
}

TEST_F(SceneTest, WorldPositionsGoThroughEveryParent) {
    Object& parent = game.Root().AddChild();
    parent.position = {10, 0};
    parent.rotation = 90;
    parent.scale = {2, 2};
    Object& child = parent.AddChild();
    // Relative to the parent the point is (0, 4). Turning back by 90 degrees gives (4, 0), and
    // halving for the scale gives (2, 0).
    child.SetWorldPosition({10, 4});
    EXPECT_NEAR(child.position.x, 2, 1e-5);
    EXPECT_NEAR(child.position.y, 0, 1e-5);
    EXPECT_NEAR(child.WorldPosition().y, 4, 1e-5);
    // The child is already below the parent, so this would close a loop in the tree.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

}  // namespace
}  // namespace quellmor

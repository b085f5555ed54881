/*
 * Checks scripts: objects that carry a list of steps and work through them in order once they are
 * switched on. Each test builds its script while the object is inactive, activates it, and then
 * counts frames, because a step takes at least one. Most steps just write a note, so the list of
 * notes shows what ran and in which order. Branches and the winner step exchange values through a
 * context of named strings.
 */
#include <gmock/gmock.h>

#include "battle/results/ResultSteps.h"
#include "battle/stage/SequenceComponent.h"
#include "support/GameTest.h"

namespace quellmor {
namespace {

using testing::ElementsAre;

/// A script of steps that note what they do, in a scene of its own.
class ScriptTest : public GameTest {
protected:
    Object& NewScript() {
        Object& object = Root().AddChild("script");
        // Kept inactive so that all steps are in place before the sequence starts.
        object.SetActive(false);
        return object;
    }

    template <class Step>
    Step& AddStep(Object& script) {
        // The step is both a component of the object and an entry in its sequence. The order of
        // these calls is the order of play, and the returned reference lets the caller fill in the
        // step's settings.
        auto& step = script.Add<Step>();
        Sequence(script).steps.emplace_back(step);
        return step;
    }

    SequenceComponent& Sequence(Object& script) {
        // Made on first use and found again afterwards, so all steps of one object end up in one
        // list.
        if (auto* found = script.Get<SequenceComponent>()) return *found;
        return script.Add<SequenceComponent>();
    }

    void Note(Object& script, std::string what) {
        // The text is captured by copy because the step runs long after this call has returned.
        AddStep<ExecuteActionStep>(script).action = [this, what] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
};

TEST_F(ScriptTest, StepsTakeAFrameEach) {
    Object& script = NewScript();
    Sequence(script);
    Note(script, "a");
    Note(script, "b");
    Note(script, "c");
    script.SetActive(true);
    Frame();
    EXPECT_THAT(notes, ElementsAre("a"));
    Frame();
    Frame();
    EXPECT_THAT(notes, ElementsAre("a", "b", "c"));
}

TEST_F(ScriptTest, AStepWaitsForTheFirstCompletionOnly) {
    Object& script = NewScript();
    Completion done;
    // The completion is kept outside the step, so the test decides when the step is finished.
    AddStep<CompletableActionStep>(script).action = [&done](Completion completion) { done = completion; };
    Note(script, "after");
    script.SetActive(true);
    Frame();
    Frame();
    EXPECT_TRUE(notes.empty());
    done();
    // A second call must do no harm: the note after it still appears exactly once.
    done();
    Frame();
    Frame();
    EXPECT_THAT(notes, ElementsAre("after"));
}

TEST_F(ScriptTest, ConditionsPickTheirBranches) {
    for (const auto mode : {ConditionSequenceExecutorMode::Single, ConditionSequenceExecutorMode::Multiple}) {
        notes.clear();
        Object& script = NewScript();
        Object& first = script.AddChild("first");
        // Each branch is a sequence on an inactive child, so it stays quiet until the executor
        // picks it.
        first.SetActive(false);
        Note(first, "first");
        Object& second = script.AddChild("second");
        second.SetActive(false);
        Note(second, "second");
        auto& context = script.Add<SequenceComponentContext>();
        context.Add("winner", "Player");
        Sequence(script).context = context;
        auto& branch = AddStep<ConditionSequenceExecutor>(script);
        // Single stops at the first match. Multiple goes on past the Enemy entry, which does not
        // match, and also plays the second branch.
        branch.matchMode = mode;
        branch.criterias = {
            {"winner", "Player", Sequence(first)}, {"winner", "Enemy", {}}, {"winner", "Player", Sequence(second)}};
        script.SetActive(true);
        Frame();
        Frame();
        Frame();
        if (mode == ConditionSequenceExecutorMode::Single) {
            EXPECT_THAT(notes, ElementsAre("first"));
        } else {
            EXPECT_THAT(notes, ElementsAre("first", "second"));
        }
    }
}

/// A side that stands or falls as the test says.
class Side final : public TeamContext {
public:
    // The step asks for the members again through this call, so a test may change who is in the
    // side or how they fare.
    std::vector<Handle<BaseCharacter>> Members() const override { return members; }
    std::vector<Handle<BaseCharacter>> members;
};

TEST_F(ScriptTest, TheLastSideStandingWinsAndATieGoesToTheLastEntry) {
    auto& hero = TestEngine::Spawn<BaseCharacter>();
    auto& monster = TestEngine::Spawn<BaseCharacter>();
    auto& heroes = TestEngine::Spawn<Side>([&](Side& side) { side.members = {hero}; });
    auto& monsters = TestEngine::Spawn<Side>([&](Side& side) { side.members = {monster}; });

    Object& script = NewScript();
    auto& context = script.Add<SequenceComponentContext>();
    Sequence(script).context = context;
    AddStep<WaitForWinnerStep>(script).teamEntries = {{"winner", "Player", heroes}, {"winner", "Enemy", monsters}};
    Note(script, "decided");
    script.SetActive(true);
    Frame();
    Frame();
    // With both sides alive there is no winner yet, and the script waits at the first step.
    EXPECT_TRUE(notes.empty());

    // Both fall between two frames, so the step never sees one side left standing. The last entry,
    // Enemy, is then written as the winner.
    hero.stats.status = AliveStatus::Dead;
    monster.stats.status = AliveStatus::Dead;
    Frame();
    Frame();
    std::string winner;
    EXPECT_TRUE(context.TryGetValue("winner", winner));
    EXPECT_EQ(winner, "Enemy");
    EXPECT_THAT(notes, ElementsAre("decided"));
}

}  // namespace
}  // namespace quellmor

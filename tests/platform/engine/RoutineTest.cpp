/*
 * Tests how routines wait and end, and how the reply queue waits for work on other threads. The
 * routine tests count wake-ups while the test engine runs a fixed stretch of time. The queue test
 * lets worker threads post replies that run when the test delivers them.
 */
#include <thread>

#include <gmock/gmock.h>

#include "support/TestEngine.h"

namespace quellmor {
namespace {

using namespace std::chrono_literals;

struct Ticker : Component {
    int ticks = 0;

    // Never returns by itself, so it ends only when the engine drops it.
    Routine Tick(Wait wait) {
        for (;;) {
            co_await wait;
            ++ticks;
        }
    }
};

TEST(RoutineTest, EachWaitKeepsItsOwnPace) {
    // Two real seconds at double speed are four game seconds. That gives 4 game-second waits, 200
    // fixed steps of 0.02 and, at 50 frames a real second, 100 frames.
    const std::pair<Wait, int> cases[] = {
        {RealSeconds(1), 2}, {GameSeconds(1), 4}, {FixedStep, 200}, {EndOfFrame, 100}, {NextFrame, 100}};
    for (const auto& [wait, ticks] : cases) {
        TestEngine game;
        game.engine.time.scale = 2;
        Ticker& ticker = game.Spawn<Ticker>();
        ticker.StartRoutine(ticker.Tick(wait));
        game.Run(2);
        EXPECT_EQ(ticker.ticks, ticks);
    }
}

TEST(RoutineTest, OutlivesDisablingButNotDeactivation) {
    TestEngine game;
    Ticker& ticker = game.Spawn<Ticker>();
    const RoutineId id = ticker.StartRoutine(ticker.Tick(NextFrame));
    ticker.SetEnabled(false);
    game.Frame();
    EXPECT_TRUE(ticker.IsRoutineRunning(id));

    ticker.Owner().SetActive(false);
    EXPECT_THROW(ticker.StartRoutine(ticker.Tick(NextFrame)), std::logic_error);
    ticker.Owner().SetActive(true);
    game.Frame();
    // Still 1 from the first frame: deactivation ended the routine, and activating again does not
    // bring it back.
    EXPECT_EQ(ticker.ticks, 1);
}

TEST(ReplyQueueTest, WaitsForCallsThatRepliesStartAndGivesUpOnSilence) {
    const ReplyQueue queue;
    std::vector<std::jthread> workers;
    const auto call = [&](std::function<void()> reply) {
        // The call is counted before the thread starts, so delivery cannot find the queue idle too
        // early. The thread's copy of the queue posts to the same replies.
        workers.emplace_back([queue, reply, pending = queue.BeginCall()] { queue.Post(reply); });
    };
    bool answered = false;
    call([&] { call([&] { answered = true; }); });
    EXPECT_TRUE(queue.DeliverAll(60s));
    EXPECT_TRUE(answered);

    // Held but never answered, so delivery has to stop at its time limit and return false.
    const ReplyQueue::Call silent = queue.BeginCall();
    EXPECT_FALSE(queue.DeliverAll(1ms));
}

}  // namespace
}  // namespace quellmor

/*
 * Pins down how start actions are ordered and how interceptors combine. GameLoaded runs the
 * waiting actions once, drops those whose owner is gone and carries on after one that throws.
 */
#include <gmock/gmock.h>

#include "core/events/GameEventsHandler.h"
#include "core/events/Interceptor.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

TEST(GameEventsHandler, StartActionsRunOnceInOrderWhateverTheOthersDo) {
    TestEngine test;
    auto& barrier = test.Spawn<GameEventsHandler>();
    std::string order;
    barrier.OnGameLoaded(barrier, [&] {
        order += 'a';
        // Registered from inside a, b still runs ahead of c, which was registered before the
        // barrier opened.
        barrier.OnGameLoaded(barrier, [&] { order += 'b'; });
        barrier.GameLoaded();
        throw std::runtime_error("broken");
    });
    {
        Tracked gone;
        barrier.OnGameLoaded(gone, [&] { order += 'x'; });
    }
    barrier.OnGameLoaded(barrier, [&] { order += 'c'; });
    EXPECT_EQ(order, "");

    barrier.GameLoaded();
    barrier.GameLoaded();
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(test.TakeErrors().size(), 1);
}

TEST(Interceptor, EachListenerSeesTheOriginalAndTheLastAnswerCounts) {
    Interceptor<int> hook;
    Tracked owner;
    EXPECT_EQ(hook.Apply(5), 5);
    hook.Add(owner, [](int value) { return value * 2; });
    const ListenerId last = hook.Add(owner, [](int value) { return value + 1; });
    // Both listeners get 5, so the answer is 5 + 1 = 6, not 5 * 2 + 1 = 11.
    EXPECT_EQ(hook.Apply(5), 6);
    hook.Remove(last);
    EXPECT_EQ(hook.Apply(5), 10);
}

}  // namespace
}  // namespace quellmor

/*
 * Checks that an event copes with listeners that add, remove or destroy things, even the event
 * itself, while it is being raised.
 */
#include <gtest/gtest.h>

#include "platform/base/Event.h"

namespace quellmor {
namespace {

TEST(EventTest, ChangesDuringADispatchAreSafe) {
    Event<int> event;
    Tracked owner;
    auto shortLived = std::make_unique<Tracked>();
    std::string calls;
    ListenerId removed{};

    // Round 1 gives "az": r is removed, s loses its owner, and n is added too late to be called.
    // Round 2 gives "azn". Round 3 adds nothing, as the owner's listeners are gone.
    event.Add(owner, [&](int round) {
        calls += 'a';
        if (round > 1) return;
        event.Remove(removed);
        shortLived.reset();
        event.Add(owner, [&] { calls += 'n'; });
    });
    removed = event.Add(owner, [&] { calls += 'r'; });
    event.Add(*shortLived, [&] { calls += 's'; });
    event.Add(owner, [&] { calls += 'z'; });

    event.Raise(1);
    event.Raise(2);
    event.Remove(owner);
    event.Raise(3);
    EXPECT_EQ(calls, "azazn");
}

TEST(EventTest, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    Tracked owner;
    // The running listener is destroyed along with the event, and the one after it must not be
    // called.
    event->Add(owner, [&] { event.reset(); });
    event->Add(owner, [] { FAIL(); });
    event->Raise();
}

}  // namespace
}  // namespace quellmor

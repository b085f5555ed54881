/*
 * Passes replies between threads through one shared, locked state. Workers post closures and the
 * main thread runs them; a count of open calls tells DeliverAll when nothing more can come.
 */
#include "platform/engine/ReplyQueue.h"

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/base/Log.h"

namespace quellmor {

struct ReplyQueue::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::function<void()>> replies;
    int outstanding = 0;
};

ReplyQueue::ReplyQueue() : _state(std::make_shared<State>()) {}

ReplyQueue::Call ReplyQueue::BeginCall() const {
    const std::lock_guard lock(_state->mutex);
    ++_state->outstanding;
    // The pointer is only a token: its deleter frees nothing but lowers the count. The captured
    // state keeps the queue alive for as long as a call is held.
    return Call(_state.get(), [state = _state](const void*) {
        const std::lock_guard ending(state->mutex);
        --state->outstanding;
        state->changed.notify_all();
    });
}

void ReplyQueue::Post(std::function<void()> reply) const {
    const std::lock_guard lock(_state->mutex);
    _state->replies.push_back(std::move(reply));
    _state->changed.notify_all();
}

void ReplyQueue::Deliver() const {
    std::vector<std::function<void()>> arrived;
    {
        const std::lock_guard lock(_state->mutex);
        arrived.swap(_state->replies);
    }
    // Run without the lock, so a reply may itself post or begin a call; what it posts waits for
    // the next Deliver.
    for (const auto& reply : arrived) Log::Catching("Reply", reply);
}

bool ReplyQueue::DeliverAll(std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
        Deliver();
        std::unique_lock lock(_state->mutex);
        _state->changed.wait_until(lock, deadline,
                                   [this] { return !_state->replies.empty() || _state->outstanding == 0; });
        // Both are needed: with no call open, a last answer may still lie undelivered, and the
        // loop goes round to run it.
        if (_state->replies.empty() && _state->outstanding == 0) return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

}  // namespace quellmor

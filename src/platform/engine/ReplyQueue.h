#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace quellmor {

/// Carries the answers of outside services from their threads to the main one, and knows whether any is
/// still awaited. Copies share one queue, so a worker may outlive the game that it answers.
class ReplyQueue {
    struct State;

public:
    /// One call in flight. It counts as outstanding until its last copy is destroyed.
    using Call = std::shared_ptr<const void>;

    ReplyQueue();

    [[nodiscard]] Call BeginCall() const;
    /// From any thread. Post a call's answer before letting go of the call.
    void Post(std::function<void()> reply) const;

    /// Runs the replies that have arrived, in order.
    void Deliver() const;
    /// Delivers until no call is outstanding, those that replies start included. False when time ran out first.
    bool DeliverAll(std::chrono::milliseconds limit) const;

private:
    std::shared_ptr<State> _state;
};

}  // namespace quellmor

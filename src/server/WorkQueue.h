#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quellmor {

/// Runs tasks on threads of its own, starting them in the order they came. Destroying it waits for those that
/// are running and drops the rest.
class WorkQueue {
public:
    explicit WorkQueue(int threads);
    ~WorkQueue();

    void Post(std::function<void()> task);
    /// How many tasks have not started yet.
    std::size_t Backlog() const;

private:
    void Work(std::stop_token stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _posted;
    std::deque<std::function<void()>> _tasks;
    std::vector<std::jthread> _threads;
};

}  // namespace quellmor

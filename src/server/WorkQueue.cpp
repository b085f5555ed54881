/*
 * Runs posted tasks on a fixed set of threads, which take them from one queue in the order of
 * posting. A mutex guards the queue.
 */
#include "server/WorkQueue.h"

#include "platform/base/Log.h"

namespace quellmor {

WorkQueue::WorkQueue(int threads) {
    while (std::ssize(_threads) < threads) _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

WorkQueue::~WorkQueue() {
    // Asks each thread to stop before jthread's destructor joins any, so they wind down together.
    for (std::jthread& thread : _threads) thread.request_stop();
}

void WorkQueue::Post(std::function<void()> task) {
    const std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
    _posted.notify_one();
}

std::size_t WorkQueue::Backlog() const {
    const std::lock_guard lock(_mutex);
    return _tasks.size();
}

void WorkQueue::Work(std::stop_token stop) {
    while (true) {
        std::unique_lock lock(_mutex);
        _posted.wait(lock, stop, [this] { return !_tasks.empty(); });
        // Checked before a task is taken, so tasks still queued at a stop are dropped.
        if (stop.stop_requested()) return;
        const std::function<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        // Released before the task runs, so that others can post and take tasks meanwhile.
        lock.unlock();
        Log::Catching("WorkQueue", task);
    }
}

}  // namespace quellmor

/*
 * Queues jobs and commits them in batches on one worker thread. The first job into an empty queue
 * schedules a batch, and later ones join it until the batch swaps the queue out. Each job runs in
 * a transaction nested in the batch's, so a failing job is undone alone. Callbacks run after the
 * outer commit.
 */
#include "server/storage/DatabaseThread.h"

#include <future>
#include <utility>

namespace quellmor {
namespace {

std::exception_ptr TryTransaction(Database& database, const std::function<void()>& work) {
    try {
        database.Transaction(work);
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

}  // namespace

void DatabaseThread::Post(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back({std::move(work), std::move(done)});
    if (_waiting.size() == 1) _thread.Post([this] { CommitWaitingJobs(); });
}

// Must not be called on the database's own thread, which would then wait for a batch that only it
// can run.
void DatabaseThread::Run(std::function<void()> work) {
    const auto outcome = std::make_shared<std::promise<std::exception_ptr>>();
    auto finished = outcome->get_future();
    Post(std::move(work), [outcome](std::exception_ptr failure) { outcome->set_value(std::move(failure)); });
    if (const std::exception_ptr failure = finished.get()) std::rethrow_exception(failure);
}

void DatabaseThread::CommitWaitingJobs() {
    std::vector<Job> jobs;
    {
        const std::lock_guard lock(_mutex);
        jobs.swap(_waiting);
    }
    const std::exception_ptr commitFailure = TryTransaction(_database, [&] {
        for (Job& job : jobs) job.failure = TryTransaction(_database, job.work);
    });
    // A job that failed reports its own error; the others share the commit's, which is null on
    // success.
    for (Job& job : jobs)
        job.done(job.failure ? std::exchange(job.failure, nullptr) : std::exception_ptr(commitFailure));
}

}  // namespace quellmor

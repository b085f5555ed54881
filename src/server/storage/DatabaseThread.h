#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "server/WorkQueue.h"
#include "server/storage/Database.h"

namespace quellmor {

/// The one thread that uses the database. Each job is all or nothing, and is reported done only once it is on
/// the disk. Jobs that arrive while the disk is busy are committed together, so a crowd shares one wait.
class DatabaseThread {
public:
    explicit DatabaseThread(Database& database) : _database(database) {}

    /// `done` is given what the work or the commit threw, if anything.
    void Post(std::function<void()> work, std::function<void(std::exception_ptr)> done);
    /// For threads that can afford to block: posts the work, waits, and throws what it threw.
    void Run(std::function<void()> work);

private:
    struct Job {
        std::function<void()> work;
        std::function<void(std::exception_ptr)> done;
        std::exception_ptr failure;
    };

    void CommitWaitingJobs();

    Database& _database;
    std::mutex _mutex;
    std::vector<Job> _waiting;
    WorkQueue _thread{1};
};

}  // namespace quellmor

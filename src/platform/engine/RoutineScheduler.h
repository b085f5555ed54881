#pragma once

#include <deque>

#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace quellmor {

class Component;

/// Resumes a scene's routines when their waits are over. Stopping only marks a routine, so that one may stop
/// itself or its caller; the frames are freed by Sweep, when none is running.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}

    RoutineId Start(const Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    void ResumeTimed();
    void ResumeWaitingFor(Wait::Kind moment);
    void Sweep();

private:
    struct Entry {
        RoutineId id;
        /// None once the routine has ended or was stopped.
        const Component* owner;
        Routine routine;
        Wait::Kind waitsFor{};
        double deadline = 0;
    };

    double Reading(Wait::Kind kind) const;
    void Resume(Entry& entry);
    template <class IsDue>
    void ResumeIf(IsDue isDue);

    const Time& _time;
    std::deque<Entry> _entries;
    std::uint64_t _lastId = 0;
};

}  // namespace quellmor

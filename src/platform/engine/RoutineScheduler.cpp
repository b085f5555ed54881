/*
 * Keeps each routine with its owner and the moment it waits for. Start and the Resume passes run a
 * routine to its next wait, and Resume then records the new deadline. A null owner marks an entry
 * as over, which the passes skip and Sweep erases.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace quellmor {

void Routine::promise_type::unhandled_exception() {
    // Runs inside the coroutine's own handler, so the bare throw raises the current exception
    // again for the log. The routine then counts as done.
    Log::Catching("Routine", [] { throw; });
}

RoutineId RoutineScheduler::Start(const Component& owner, Routine routine) {
    // Numbers start at 1, so None is never handed out. The deque keeps this reference good when
    // the routine starts others.
    Entry& entry = _entries.emplace_back(Entry{RoutineId{++_lastId}, &owner, std::move(routine)});
    Resume(entry);
    return entry.id;
}

void RoutineScheduler::Stop(RoutineId id) {
    const auto entry = std::ranges::find(_entries, id, &Entry::id);
    if (entry != _entries.end()) entry->owner = nullptr;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& entry : _entries) {
        if (entry.owner == &owner) entry.owner = nullptr;
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const auto entry = std::ranges::find(_entries, id, &Entry::id);
    return entry != _entries.end() && entry->owner;
}

double RoutineScheduler::Reading(Wait::Kind kind) const {
    switch (kind) {
        case Wait::Kind::RealTime: return _time.real;
        case Wait::Kind::GameTime: return _time.game;
        default: return static_cast<double>(_time.frame);
    }
}

void RoutineScheduler::Resume(Entry& entry) {
    const auto frame = entry.routine._frame;
    frame.resume();
    if (frame.done()) {
        entry.owner = nullptr;
        return;
    }
    const Wait wait = frame.promise().wait;
    entry.waitsFor = wait.kind;
    // NextFrame in frame 7 gives deadline 8; RealSeconds(2) at 10.5 gives 12.5. For FixedStep and
    // EndOfFrame the deadline is not read.
    entry.deadline = Reading(wait.kind) + (wait.kind == Wait::Kind::NextFrame ? 1 : wait.seconds);
}

template <class IsDue>
void RoutineScheduler::ResumeIf(IsDue isDue) {
    // Routines started during the pass have had their turn already.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The owner is checked at each turn, as a routine resumed earlier in the pass may have
        // stopped this one.
        if (_entries[i].owner && isDue(_entries[i])) Resume(_entries[i]);
    }
}

void RoutineScheduler::ResumeTimed() {
    ResumeIf([this](const Entry& entry) {
        const bool timed = entry.waitsFor != Wait::Kind::FixedStep && entry.waitsFor != Wait::Kind::EndOfFrame;
        return timed && Reading(entry.waitsFor) + Time::Tolerance >= entry.deadline;
    });
}

void RoutineScheduler::ResumeWaitingFor(Wait::Kind moment) {
    ResumeIf([moment](const Entry& entry) { return entry.waitsFor == moment; });
}

void RoutineScheduler::Sweep() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.owner; });
}

}  // namespace quellmor

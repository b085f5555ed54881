/*
 * Keeps a list of timer handles free of duplicates and, on each frame, drops the empty ones before
 * it moves the rest.
 */
#include "core/time/TimerSystem.h"

#include "core/util/Collections.h"

namespace quellmor {

void TimerSystem::Add(TimerEntity& timer) {
    if (!Utils::Contains(Handle(timer), _timers)) _timers.emplace_back(timer);
}

void TimerSystem::Remove(TimerEntity& timer) {
    std::erase(_timers, Handle(timer));
}

void TimerSystem::OnUpdate(float deltaTime) {
    std::erase_if(_timers, std::logical_not{});
    // A listener called by SetValue may add or remove timers, which would break a walk over
    // _timers itself.
    _ticking = _timers;
    for (const Handle<TimerEntity>& timer : _ticking) {
        const float step = timer->mode == TimerEntity::Mode::Increment ? deltaTime : -deltaTime;
        Log::Catching("TimerSystem", [&] { timer->SetValue(timer->Value() + step); });
    }
}

}  // namespace quellmor

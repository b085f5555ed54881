/*
 * Keeps the booster slots in step with the saved game and the wall clock. OnGameLoaded copies the
 * saved states into the slots and enables those still active; Enable attaches OnTimeChanged to the
 * slot's value and lists the slot in _running. OnUpdate then sets that value, and the listener
 * writes the time or retires the slot. A claim enters through BoosterActivated, which moves the
 * end time, saves and enables the slot again.
 */
#include "economy/boosters/BoosterController.h"

#include <map>

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/Collections.h"
#include "economy/boosters/BoosterText.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Engine.h"

namespace quellmor {

void BoosterController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &BoosterController::OnGameLoaded);
    GetEngine().onFocus.Add(*this, [this](bool focused) {
        if (focused) OnResumed();
    });
    GetEngine().onPause.Add(*this, [this](bool paused) {
        if (!paused) OnResumed();
    });
}

// Focus and pause can both report one return. Loading twice does no harm, because Enable replaces
// its listener and lists a slot once.
void BoosterController::OnResumed() {
    if (GameEventsHandler::Instance(*this).Status() == GameLoadingStatus::Loaded) OnGameLoaded();
}

void BoosterController::OnGameLoaded() {
    std::map<BoosterType, BoosterState> saved;
    for (const BoosterState& state : _gameState.boosterStates) {
        if (!saved.emplace(state.type, state).second)
            Log::Warning("[BoosterController] The saved states repeat {}; the first one counts",
                         NameOf(state.type));
    }
    const std::int64_t now = Now();
    for (const Handle<BoosterComponent>& slot : boosters) {
        const auto found = saved.find(slot->definition.type);
        slot->state = found != saved.end() ? found->second : BoosterState::Default(slot->definition.type);
        slot->state.type = slot->definition.type;
        if (GameState::IsActiveBooster(slot->state, now)) Enable(*slot);
    }
    _loaded = true;
}

void BoosterController::Enable(BoosterComponent& slot) {
    // A booster extended while it runs comes through here again; with the old listener left on,
    // each change would be handled twice.
    slot.onValueChanged.Remove(slot.countdown);
    slot.countdown =
        slot.onValueChanged.Add(*this, [this, &slot](float secondsLeft) { OnTimeChanged(secondsLeft, slot); });
    Active(true, slot);
    if (!Utils::Contains(Handle(slot), _running)) _running.emplace_back(slot);
    // Comes last because the listener attached above is what writes the time text.
    slot.SetValue(slot.SecondsLeft(Now()));
}

void BoosterController::Active(bool active, BoosterComponent& slot) {
    slot.background->SetPicture(boosterBackgrounds[active ? 1 : 0]);
    slot.icon->SetPicture(active ? slot.definition.iconActive : slot.definition.iconDisabled);
    if (!active) slot.time->SetText("-");
    onBoosterStateUpdated.Raise(slot);
}

// The countdown follows the wall clock, not the game's time, so that a speed-up cannot end a slot on screen
// while its booster still acts.
void BoosterController::OnUpdate(float) {
    const std::int64_t now = Now();
    // Loops over a copy, since a slot that runs out is erased from _running by OnTimeChanged
    // during the loop.
    for (const Handle<BoosterComponent>& slot : std::vector(_running)) {
        if (slot) slot->SetValue(slot->SecondsLeft(now));
    }
}

void BoosterController::OnTimeChanged(float secondsLeft, BoosterComponent& slot) {
    if (secondsLeft > 0) return slot.time->SetText(Boosters::SlotTimeText(secondsLeft));
    std::erase(_running, Handle(slot));
    Active(false, slot);
}

void BoosterController::OnBoosterClicked(BoosterComponent& slot) {
    BoosterInfoController* popup = boosterInfoController.Get();
    if (!intractable || !popup) return;
    popup->boosterComponent = slot;
    popup->Open();
}

void BoosterController::BoosterActivated(BoosterComponent& slot) {
    // Time stacks on a running booster. With now at 40000, an end of 100000 and a duration of 60
    // seconds, the new end is 160000; an end of 30000 has passed, so the count starts from now and
    // gives 100000.
    const std::int64_t base = std::max(slot.state.endTimeMillis, Now());
    slot.state.endTimeMillis =
        SaturatingAdd(base, SaturatingMultiply(slot.definition.duration, std::int64_t{1000}));
    // Stored first: turning the slot on rebuilds the hero, whose stats are read from the stored states.
    SaveStates();
    Enable(slot);
}

void BoosterController::OnGameReset() {
    // The first reset of a day can come before the slots were loaded, and must not write defaults over the save.
    if (!_loaded) OnGameLoaded();
    for (const Handle<BoosterComponent>& slot : boosters) slot->state.freeTimesClaimed = 0;
    SaveStates();
}

void BoosterController::SaveStates() {
    // A saved state whose type has no slot is dropped by this rewrite.
    _gameState.boosterStates.clear();
    for (const Handle<BoosterComponent>& slot : boosters) _gameState.boosterStates.push_back(slot->state);
    OfflineGameService::Instance(*this).SaveGameState();
}

}  // namespace quellmor

#pragma once

#include <functional>

#include "core/util/Singleton.h"

namespace quellmor {

enum class GameLoadingStatus { None, Loaded };

/// The barrier that holds every controller's start back until the player state is complete: loaded, and with
/// a hero. Controllers register when they are created; those that come after the release start at once.
class GameEventsHandler final : public Singleton<GameEventsHandler> {
public:
    /// The action is a method of the owner or any callable. It is dropped if the owner goes first.
    template <std::derived_from<Tracked> Owner, class Action>
    void OnGameLoaded(Owner& owner, Action action) {
        if (_gameLoadingStatus == GameLoadingStatus::None) {
            _onGameLoaded.Add(owner, std::move(action));
        } else if constexpr (std::is_member_function_pointer_v<Action>) {
            std::invoke(action, owner);
        } else {
            action();
        }
    }

    /// Runs the waiting actions once, in the order they came. One that throws does not hold up the rest.
    void GameLoaded() {
        if (std::exchange(_gameLoadingStatus, GameLoadingStatus::Loaded) == GameLoadingStatus::Loaded) return;
        _onGameLoaded.RaiseIsolated();
        _onGameLoaded.Clear();
    }

    GameLoadingStatus Status() const { return _gameLoadingStatus; }

private:
    GameLoadingStatus _gameLoadingStatus = GameLoadingStatus::None;
    Event<> _onGameLoaded;
};

}  // namespace quellmor

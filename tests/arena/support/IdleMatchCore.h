#pragma once

#include "arena/match/BattleRoomManager.h"
#include "arena/network/PhotonView.h"
#include "support/TestGame.h"

namespace quellmor {

/// A mode's rules on their own: the match core sits on an object that never wakes, so that no room is needed.
/// The mode is added to `rules`, which wakes with Wake.
struct IdleMatchCore {
    explicit IdleMatchCore(TestGame& game) : game(game) {
        Object& arena = game.Root().AddChild("arena");
        arena.SetActive(false);
        view = arena.Add<PhotonView>();
        core = arena.Add<BattleRoomManager>(game.configuration);
        rules = game.Root().AddChild("rules");
        rules->SetActive(false);
    }

    void Wake() {
        rules->SetActive(true);
        game.Frame();
    }

    TestGame& game;
    Handle<PhotonView> view;
    Handle<BattleRoomManager> core;
    Handle<Object> rules;
};

}  // namespace quellmor

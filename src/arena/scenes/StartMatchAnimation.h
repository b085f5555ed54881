#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace quellmor {

class BattleRoomManager;
class Label;

/// "3", "2", "1", then the call to fight, each popping in the middle of the screen; at its end the match core
/// starts the fight, which takes this away.
class StartMatchAnimation final : public Component {
public:
    static constexpr float StepSeconds = 0.8f;
    static constexpr int Count = 3;

    Handle<BattleRoomManager> roomManager;
    /// What pops: the number, or the call to fight in its place.
    Handle<Object> face;
    Handle<Label> number;
    Handle<Object> fight;

    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

private:
    Routine Play();
    void Pop();

    float _sincePop = 0;
};

}  // namespace quellmor

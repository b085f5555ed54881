#pragma once

#include <vector>

#include "battle/actions/CharacterAction.h"

namespace quellmor {

/// Picks and plays its fighter's actions, one at a time, in each fixed step. An action that has begun keeps the
/// fighter until it reports that it is done.
class AttackActionRunner final : public Component {
public:
    Handle<BaseCharacter> baseCharacter;
    Handle<BaseCharacter> targetCharacter;
    /// Others may force it.
    Handle<CharacterAction> activeAction;
    std::vector<Handle<CharacterAction>> actions;

    void OnFixedUpdate() override;
};

}  // namespace quellmor

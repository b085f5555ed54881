#pragma once

#include "presentation/popup/PopupController.h"

namespace quellmor {

/// Asks for the player's consent at launch, until they have given it.
class PolicyController final : public PopupController {
public:
    bool IsAccepted() const;
    void AcceptPrivacy();
    void DeclinePrivacy();

    void OnCreate() override;
};

}  // namespace quellmor

#pragma once

#include <vector>

#include "battle/death/AdsController.h"
#include "core/util/Binding.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"
#include "presentation/popup/PopupController.h"
#include "progression/loot/Rewards.h"

namespace quellmor {

/// The window of an opened bonus box: one advertisement buys one weighted prize. The box is spent before the
/// window opens, so each opening allows one attempt; after a failed advertisement the player opens another box.
class BonusBoxController final : public PopupController {
public:
    Binding<AdsController> adsController;
    std::vector<Handle<RandomRewardItem>> rewardItems;
    Handle<Button> useButton;
    /// Says why the box cannot be opened while there is no advertising service.
    Handle<Label> unavailableNote;

    void UseBox();
    void Open() override;
    void Enable(bool enable) override;

    bool Used() const { return _used; }

private:
    bool _used = false;
    bool _adRunning = false;
};

}  // namespace quellmor

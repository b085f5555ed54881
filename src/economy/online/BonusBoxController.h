#pragma once

#include <vector>

#include "battle/death/AdsController.h"
#include "core/util/Binding.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"
#include "presentation/popup/PopupController.h"
#include "progression/loot/Rewards.h"

namespace quellmor {

/// The window of an opened bonus box: one watched advertisement buys one weighted prize. An advertisement that
/// fails or is cancelled leaves the box to be tried again.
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
    void Award();
    void Retry();

    /// From the press until the advertisement ends, and for good once it has paid: one prize per box.
    bool _used = false;
    bool _paid = false;
};

}  // namespace quellmor

#pragma once

#include <vector>

#include "core/rules/OfflineGameService.h"
#include "platform/ui/Canvas.h"
#include "platform/world/AnimationEventRelay.h"
#include "platform/world/Animator.h"
#include "presentation/tween/GameAnimator.h"
#include "progression/views/InventoryItem.h"
#include "progression/views/StarsComponent.h"
#include "progression/views/StatList.h"

namespace quellmor {

/// The panel that shows what a fuse made: its picture, name and stats, with the sparks of its quality and, for a
/// legendary item, its stars, of which the one just gained lights up as the panel opens.
class FusedEquipmentController final : public Component {
public:
    explicit FusedEquipmentController(OfflineGameService& rules) : rules(rules) {}

    OfflineGameService& rules;
    Handle<InventoryItem> itemIcon;
    Handle<Label> itemName;
    Handle<Canvas> canvas;
    Handle<Animator> animator;
    Handle<AnimationEventRelay> animationEvents;
    /// One for each quality from Common.
    std::vector<Handle<Object>> sparks;
    Handle<StatList> statList;
    Handle<Object> starsContainer;
    Handle<StarsComponent> stars;
    Handle<GameAnimator> gameAnimator;
    Event<> onClose;

    static constexpr std::string_view OpenHash = "Opened";

    const ItemPtr& FusedItem() const { return _fusedItem; }
    void SetFusedItem(ItemPtr item);
    void UpdateItem();
    /// The panel shows: it opens and listens to its animation.
    void FusedEquipmentIconVisible();
    void Close();
    void OnAnimationEvent(std::string_view eventName);

private:
    Object* Sparks() const;

    ItemPtr _fusedItem;
    int _triggerStarIndex = -1;
    ListenerId _listener = ListenerId::None;
};

}  // namespace quellmor

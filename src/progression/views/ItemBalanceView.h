#pragma once

#include <string>

#include "core/items/InventoryCollection.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// The player's units of one item, kept up to date while it shows, such as the keys over the knowledge search.
class ItemBalanceView final : public Component {
public:
    ItemBalanceView(const InventoryCollection& catalogue, const InventoryCollection& bag, std::string id)
        : itemId(std::move(id)), gameInventoryCollection(catalogue), playerInventoryCollection(bag) {}

    std::string itemId;
    Handle<Image> icon;
    Handle<Label> countView;
    Handle<GameAnimator> gameAnimator;
    const InventoryCollection& gameInventoryCollection;
    const InventoryCollection& playerInventoryCollection;

    /// Items of other kinds are ignored.
    void UpdateCount(const ItemPtr& item);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quellmor

#pragma once

#include "battle/hud/SkillComponent.h"
#include "core/items/Item.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// The slot of a potion, with the number the player holds. Its fill is a shade that covers the slot while the
/// potion cools down and while the hero is down; an empty slot takes no taps.
class SupplySkillItemComponent final : public SkillComponent {
public:
    /// The potion's item id, which is also the id of its skill.
    std::string inventoryItemId;
    Handle<Image> icon;
    /// Shown while the player holds none.
    Handle<Image> defaultIcon;
    Handle<Label> count;
    /// What the count sits on, which shows and hides with it.
    Handle<Object> countTab;

    /// The player's total, a copy that holds the units of all stacks; none while it holds none.
    const ItemPtr& GetItem() const { return _item; }
    void SetItem(ItemPtr item);
    /// Fades the changed count in.
    void UpdateCount(int units);

    void OnPointerClick() override;
    std::string GetSkillId() const override { return inventoryItemId; }
    void SkillDeActivated() override;
    void UpdateCooldown(const Cooldown& cooldown) override { SetFill(1 - cooldown.Fraction()); }
    void EnableInteractions(bool enable) override;

private:
    void Refresh() const;

    ItemPtr _item;
};

}  // namespace quellmor

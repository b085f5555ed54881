/*
 * Shows a potion slot either with its item and count or with the default picture. SetItem swaps
 * the whole view at once, while UpdateCount needs an item already set and changes the number
 * halfway through a fade. The fill works as a shade: 1 covers the slot and 0 clears it.
 */
#include "battle/hud/SupplySkillItemComponent.h"

#include "core/text/NumberText.h"

namespace quellmor {
namespace {

constexpr float CountFade = 0.2f;
constexpr float FadedCount = 0.25f;

/// Short, so that a hoard fits under the flask as a handful does.
std::string CountText(int units) {
    return Utils::Normalize(std::int64_t{units});
}

}  // namespace

void SupplySkillItemComponent::SetItem(ItemPtr item) {
    _item = std::move(item);
    Refresh();
}

void SupplySkillItemComponent::Refresh() const {
    const bool held = _item != nullptr;
    icon->Owner().SetActive(held);
    (countTab ? *countTab : count->Owner()).SetActive(held);
    defaultIcon->Owner().SetActive(!held);
    if (!held) return;
    icon->SetPicture(_item->icon);
    count->SetText(CountText(_item->count));
}

void SupplySkillItemComponent::UpdateCount(int units) {
    _item->count = units;
    // Alpha is forced to 1, so an update that lands in mid-fade still ends at full opacity.
    const Color resting = count->color.WithAlpha(1);
    Play(GameAnimation::Sequence()
             ->Color(count, resting.WithAlpha(FadedCount), CountFade)
             ->Execute(*count, [label = count, units] { label->SetText(CountText(units)); })
             ->Color(count, resting, CountFade));
}

void SupplySkillItemComponent::OnPointerClick() {
    // A slot with no item, or with a count of 0, swallows the tap.
    if (_item && _item->count > 0) SkillComponent::OnPointerClick();
}

void SupplySkillItemComponent::SkillDeActivated() {
    SkillComponent::SkillDeActivated();
    SetFill(0);
}

void SupplySkillItemComponent::EnableInteractions(bool enable) {
    SkillComponent::EnableInteractions(enable);
    SetFill(enable ? 0 : 1);
}

}  // namespace quellmor

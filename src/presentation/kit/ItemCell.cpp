/*
 * Builds the item cell and fills its row of stars. The building step adds the component first and
 * then spawns the parts, because each part's Into points a handle inside that component at what
 * was spawned. ShowStars uses starTab unchecked, so it can be called only on a cell built this
 * way.
 */
#include "presentation/kit/ItemCell.h"

namespace quellmor {
namespace {

constexpr float StarSize = 15;

}  // namespace

void ItemCell::ShowStars(int count) const {
    starTab->SetActive(count > 0);
    // Stars are made when first needed and then kept: going from 5 to 3 hides two, and going back
    // to 4 shows one of them again. The comparisons use cmp_less because `count` is signed and the
    // child count is not, so a negative count adds nothing and hides every star.
    while (std::cmp_less(starTab->ChildCount(), count))
        starTab->Spawn(ui::Icon("icons/star", StarSize).Margin({-1, 0}));
    for (std::size_t i = 0; i < starTab->ChildCount(); ++i) starTab->Child(i).SetActive(std::cmp_less(i, count));
}

ui::Node ui::ItemCell(float size) {
    return Node().Size(size).Background("ui/cell-empty").Do([size](Object& object) {
        auto& cell = object.Add<quellmor::ItemCell>();
        cell.frame = object.Require<Image>();
        const Node parts[] = {
            Icon("", size * 0.75f).Into(cell.icon),
            Row({.padding = {5, 2}})
                .At(Anchor::BottomLeft, {2, 2})
                .Background("ui/pill", Theme::Ink)
                .Hidden()
                .Into(cell.starTab),
            Label({}, Theme::SmallLabel).At(Anchor::BottomRight, {-6, 3}).Into(cell.figure),
            Icon("ui/cell-selected", size * 1.2f).At(Anchor::Centre).Hidden().Into(cell.selectedRing),
            Icon("ui/equipped", 24).At(Anchor::TopLeft, {1, -1}).Hidden().Into(cell.equippedMark),
        };
        for (const Node& part : parts) object.Spawn(part);
    });
}

}  // namespace quellmor

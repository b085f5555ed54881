#include "economy/offers/firsttopup/ShopAtRealMoney.h"

#include "economy/offers/firsttopup/RealMoneyPurchase.h"
#include "economy/shop/ShopController.h"
#include "platform/engine/Object.h"
#include "platform/ui/controls/ScrollView.h"

namespace quellmor {
namespace {

Routine ScrollToRealMoney(Handle<ShopController> shop) {
    // The cards are laid out at the end of the frame in which the window opens.
    co_await NextFrame;
    co_await NextFrame;
    if (!shop) co_return;
    for (const Handle<CatalogItemComponent>& card : shop->components) {
        if (!card || !card->Owner().ActiveInScene() || !IsRealMoneyItem(card->Item())) continue;
        ScrollView* scroll = card->Owner().GetInParents<ScrollView>();
        if (!scroll) co_return;
        const Widget& widget = card->Owner().Require<Widget>();
        const Rect at =
            (scroll->Owner().WorldMatrix().Inverse() * widget.Owner().WorldMatrix()).Bounds(widget.LocalRect());
        const Rect view = scroll->Owner().Require<Widget>().InnerRect();
        // Up is positive: the card's top goes to the top of the view, as far as the list lets it.
        scroll->ScrollTo(scroll->Offset() + view.max.y - at.max.y);
        co_return;
    }
}

}  // namespace

void OpenShopAtRealMoney(Component& owner, ShopController& shop) {
    shop.Open();
    owner.StartRoutine(ScrollToRealMoney(shop));
}

}  // namespace quellmor

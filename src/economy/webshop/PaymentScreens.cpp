/*
 * Builds the web shop's payment window and adds the pump that is given the client's Poll to call.
 * AddWebShopPayments sets up both, with the one client serving as the window's payments too, while
 * AddPaymentWindow needs only the payments interface. The window component is added before its
 * nodes, which store their handles in it and bind their clicks to it.
 */
#include "economy/webshop/PaymentScreens.h"

#include "core/rules/OfflineGameService.h"
#include "economy/webshop/PaymentWindow.h"
#include "platform/webshop/WebShopClient.h"
#include "presentation/kit/Basics.h"
#include "presentation/kit/Buttons.h"

namespace quellmor {
namespace {

using ui::Node;

Node Top(PaymentWindow& window) {
    // Closing sends no answer to the payments, so the order stays open and its window can be shown
    // again.
    return ui::Row({.gap = Theme::Gap, .align = Align::Centre}, ui::TestMark("WebShop.TestMark"), ui::Spacer(),
                   ui::IconButton("close", "icons/close").OnClick(window, &PaymentWindow::Close));
}

// Empty until PaymentWindow::Show writes the order's number into it.
Node Detail(PaymentWindow& window) {
    return ui::Label(Text::Literal({}),
                     Theme::PaperBody.Sized(13).Colored(Theme::MutedOnPaper).Aligned(Align::Start))
        .Id("order")
        .Into(window.orderView);
}

/// Below the buttons, or in their place while the server is asked, so that the sheet keeps its size.
Node Status(PaymentWindow& window) {
    // Row and label have separate handles: the row is switched on and off, the label gets the text
    // and its colour.
    return ui::Row({.align = Align::Centre, .justify = Align::Centre},
                   ui::Label(Text::Literal({}), Theme::PaperLabel.Aligned(Align::Centre))
                       .Id("status")
                       .Into(window.statusView))
        .Height(Theme::ButtonHeight)
        .Hidden()
        .Into(window.statusRow);
}

}  // namespace

PaymentWindow& AddPaymentWindow(Object& parent, WebShopPayments& payments) {
    Object& object = parent.Spawn([&payments](Object& built) {
        built.name = "web payment";
        auto& window = built.Add<PaymentWindow>(payments, OfflineGameService::Instance(built.GetScene()));
        ui::PlaceSaleSheet(built, window, "web-payment", Top(window), ui::SaleItem(window, Detail(window)),
                           "WebShop.Note", ui::SaleAnswers(window, "WebShop"), Status(window));
    });
    // The component was made inside the builder, so it is fetched again from the spawned object.
    return object.Require<PaymentWindow>();
}

void AddWebShopPayments(Object& parent, WebShopClient& webShop) {
    // The callback holds the client by reference, so the client must outlive the pump.
    parent.AddChild("web shop").Add<WebShopPump>([&webShop] { webShop.Poll(); });
    AddPaymentWindow(parent, webShop);
}

}  // namespace quellmor

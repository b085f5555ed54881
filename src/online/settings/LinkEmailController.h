#pragma once

#include "economy/shop/PurchaseServices.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

/// The window with the form that links an e-mail address. It removes itself from a game that has one. The web
/// shop opens it, asking, before a purchase that needs an address.
class LinkEmailController final : public PopupController, public EmailLinkWindow {
public:
    /// Set by the web shop before it opens the window, to say why an address is needed.
    bool askToLink = false;
    Handle<Object> askToLinkView;

    void Open() override;
    void Close() override;
    void AskToLink() override;
    void OnCreate() override;
};

}  // namespace quellmor

#pragma once

#include "online/launch/EmailForm.h"

namespace quellmor {

class OfflineGameService;
class XsollaLogin;

/// Repeats each e-mail login with the web shop, whose token the state then holds until the game ends.
class XSollaLoginHandler final : public Component {
public:
    XSollaLoginHandler(OfflineGameService& gameService, XsollaLogin& xsolla)
        : _gameService(gameService), _xsolla(xsolla) {}

    void OnEmailPasswordLoggedIn(const EmailLogin& login);

private:
    OfflineGameService& _gameService;
    XsollaLogin& _xsolla;
};

}  // namespace quellmor

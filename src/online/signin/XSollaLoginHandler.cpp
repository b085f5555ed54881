/*
 * Passes the address and password of an e-mail login to the web shop's sign-in.
 */
#include "online/signin/XSollaLoginHandler.h"

#include "core/rules/OfflineGameService.h"
#include "platform/webshop/XsollaLogin.h"

namespace quellmor {

// Success stores the token in the game state; an error leaves the earlier token in place.
void XSollaLoginHandler::OnEmailPasswordLoggedIn(const EmailLogin& login) {
    _xsolla.SignIn(
        login.email, login.password,
        TiedTo(*this,
               [this](const TokenResponse& response) { _gameService.gameState.xSollaToken = response.token; }),
        TiedTo(*this, [this](const XsollaError& error) { _gameService.HandleError(error); }));
}

}  // namespace quellmor

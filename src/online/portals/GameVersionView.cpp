/*
 * Joins "v." to QUELLMOR_VERSION at compile time, so the macro must be a string literal.
 */
#include "online/portals/GameVersionView.h"

#include "platform/ui/text/Label.h"

namespace quellmor {

void GameVersionView::OnCreate() {
    Owner().Require<Label>().SetText("v." QUELLMOR_VERSION);
}

}  // namespace quellmor

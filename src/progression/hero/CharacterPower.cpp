/*
 * Reads the hero's power as a float, limits it to a 64-bit whole number and writes it to the
 * label.
 */
#include "progression/hero/CharacterPower.h"

#include "core/rules/OfflineGameService.h"
#include "core/text/NumberText.h"
#include "platform/base/Numbers.h"

namespace quellmor {

void CharacterPower::UpdateView() {
    const float power = OfflineGameService::Instance(*this).GetPlayerHeroPower();
    powerValue->SetText(Utils::Normalize(Saturate<std::int64_t>(power), {.ThousandMinValue = 10000}));
}

}  // namespace quellmor

/*
 * Fills in the class icon and name from the game state, then lays the widget out for the new text.
 */
#include "presentation/views/CharacterShortInfo.h"

#include "core/rules/OfflineGameService.h"

namespace quellmor {

void CharacterShortInfo::OnEnable() {
    const GameState& state = OfflineGameService::Instance(*this).gameState;
    // None has no icon, so the list starts one value later.
    if (state.playerClass != PlayerClass::None) {
        characterClassIcon->SetPicture(classIcons.at(static_cast<std::size_t>(state.playerClass) - 1));
    }
    characterName->SetPlainText(state.characterName);
    Owner().Require<Widget>().LayOutNow();
}

}  // namespace quellmor

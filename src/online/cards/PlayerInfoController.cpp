/*
 * Fills the card window from one PlayerInfo and dresses its preview hero. Opening by id goes
 * through PlayFabPlayerInfoController, so the window appears only once a card is found.
 * SetPlayerInfo stores the card and refreshes the views, and Open then dresses the hero.
 */
#include "online/cards/PlayerInfoController.h"

#include <stdexcept>

#include "core/text/Blank.h"
#include "online/cards/PlayFabPlayerInfoController.h"
#include "presentation/text/LManager.h"

namespace quellmor {

void PlayerInfoController::SetPlayerInfo(PlayerInfo card) {
    _playerInfo = std::move(card);
    UpdateView();
}

void PlayerInfoController::Open(const std::string& playFabId) {
    PlayFabPlayerInfoController::Instance(*this).GetPlayerInfo(playFabId, *this, [this](const PlayerInfo& card) {
        SetPlayerInfo(card);
        Open();
    });
}

void PlayerInfoController::Open() {
    PopupController::Open();
    // The hero is made when the window first shows.
    Dress();
}

void PlayerInfoController::UpdateView() {
    const PlayerInfo& card = _playerInfo;
    onlineStatusComponent->SetPlayFabId(card.playFabId);
    nickname->SetPlainText(Utils::IsEmpty(card.displayName) ? LManager::Instance(*this).GetLocalized(NamelessKey)
                                                            : ShownName(card.displayName));
    description->SetArgs({card.level, card.stage});

    ItemStats stats = gameConfiguration.OfStats(card.stats);
    statList->SetStats(stats.empty() ? GetNaStatList() : stats);
    // Open dresses the hero itself, so this serves a card that changes while the window is already
    // up.
    if (IsOpen()) Dress();

    const FriendRemoval* friends = friendService.Get();
    removeButton->SetActive(friends && !Utils::IsEmpty(card.playFabId) && friends->IsFriend(card.playFabId));
}

void PlayerInfoController::Dress() {
    CharacterBody& body = *preview;
    const std::vector<std::string>& looks = gameConfiguration.characterTemplates;
    const auto gender = static_cast<std::size_t>(_playerInfo.gender);
    body.clothHeldParts.clear();
    // The gender's number is the index of the look, and one past the end takes the first: with two
    // looks, 5 gives look 0. The list must not be empty, or at() throws.
    body.LoadLook(looks.at(gender < looks.size() ? gender : 0));
    const InventoryCollection& catalogue = gameConfiguration.gameInventoryCollection;
    for (const std::string& id : _playerInfo.equipments) {
        // Another version of the game may wear what this one lacks, or draws differently: the hero goes without.
        if (catalogue.FindById(id).size() != 1) continue;
        // A piece that cannot be put on is logged and passed over, so the rest of the outfit still
        // goes on.
        try {
            Utils::TryEquip(*catalogue.Create(id, GetRandom()), {&body});
        } catch (const std::invalid_argument& error) {
            Log::Warning("[PlayerInfoController] {}", error.what());
        }
    }
}

void PlayerInfoController::RemoveFriend() {
    Close();
    // Raised before the removal, and also when there is no friend service.
    onFriendRemove.Raise();
    FriendRemoval* friends = friendService.Get();
    if (friends && !Utils::IsEmpty(_playerInfo.playFabId)) friends->RemoveFriend(_playerInfo.playFabId);
}

// Gives each configured stat the value -1, for a card without any stats that this game knows.
ItemStats PlayerInfoController::GetNaStatList() const {
    ItemStats stats;
    for (const StatType type : gameConfiguration.stats) stats.push_back({type, -1});
    return stats;
}

void PlayerInfoController::OnDestroy() {
    onFriendRemove.Clear();
    PopupController::OnDestroy();
}

}  // namespace quellmor

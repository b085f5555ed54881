/*
 * Fills a leaderboard row from one entry, whose Position counts from zero: 0 shows the first
 * medal, while 3 shows no medal but the text "4".
 */
#include "online/ranking/RankItemComponent.h"

#include "online/cards/PlayerInfo.h"

namespace quellmor {

void RankItemComponent::SetPlayerLeaderboardEntry(quellmor::PlayerLeaderboardEntry entry) {
    _playerLeaderboardEntry = std::move(entry);
    const int position = _playerLeaderboardEntry.Position;
    // Rows are reused from a pool, so a medal from the previous entry must go first.
    for (const Handle<Object>& medal : placeMedal) medal->SetActive(false);
    // The test for a negative position also guards the cast below, which would turn it into a huge
    // index.
    const bool medalled = position >= 0 && position < std::ssize(placeMedal);
    if (medalled) placeMedal.at(static_cast<std::size_t>(position))->SetActive(true);
    positionView->Owner().SetActive(!medalled);
    positionView->SetPlainText(std::to_string(position + 1));
    // Names are the players' own words, never markup.
    nameView->SetPlainText(ShownName(_playerLeaderboardEntry.DisplayName));
    scoreView->SetPlainText(std::to_string(_playerLeaderboardEntry.StatValue));
}

}  // namespace quellmor

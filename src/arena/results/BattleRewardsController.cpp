/*
 * Turns the values set for one match into text and visible rows, then brings the rows in one after
 * another. A setter stores its value and raises a flag, Open reads both, OnOpened starts the
 * reveal once the popup is up, and Closed shrinks the rows again for the next match. The winner
 * field and the setters must come before Open, as they do not touch the views themselves.
 */
#include "arena/results/BattleRewardsController.h"

#include <algorithm>

#include "core/text/TextFormat.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/text/Label.h"

namespace quellmor {
namespace {

/// The gap between two rows' scale-in, in seconds of real time.
constexpr double RevealStep = 0.1;

// An empty handle is passed over, here and in Write, so a popup built without some view still
// opens.
void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const Handle<Label>& view, std::string text) {
    if (view) view->SetText(std::move(text));
}

std::string Gain(std::int64_t value) {
    return FormatText("+{0}", {value});
}

}  // namespace

BattleRewardsController* BattleRewardsController::Find(Scene& scene) {
    return scene.Find<BattleRewardsController>();
}

// The flag is kept apart from the amount so that a zero can be shown: a value set to 0 gives a
// "+0" row, while one that was not set hides its row.
void BattleRewardsController::Experience(std::int64_t value) {
    _experience = value;
    _showExperience = true;
}

void BattleRewardsController::ArenaCoins(std::int64_t value) {
    _balanceArenaCoins = value;
    _showArenaCoins = true;
}

void BattleRewardsController::RankScore(std::int64_t value) {
    _rankScore = value;
    _showRankScore = true;
}

void BattleRewardsController::EmblemPoints(std::int64_t value) {
    _arenaEmblemPoints = value;
    _showEmblemPoints = true;
}

void BattleRewardsController::GoldAmount(std::int64_t value) {
    _goldAwardAmount = value;
    _showGoldAmount = true;
}

void BattleRewardsController::Items(const quellmor::Items& items) {
    _items = items;
    _showItems = true;
}

void BattleRewardsController::Open() {
    // The effect stays off while the popup animates in; OnOpened turns it on for a winner.
    Show(winEffect, false);
    Show(titleImages[0], winner);
    Show(titleImages[1], !winner);

    // A loss carries its own minus sign; no change at all still reads as a gain.
    if (_showRankScore) Write(rankScoreView, _rankScore < 0 ? FormatText("{0}", {_rankScore}) : Gain(_rankScore));
    Show(rankScoreContainer, _showRankScore);
    if (_showEmblemPoints) Write(arenaEmblemPointsView, Gain(_arenaEmblemPoints));
    Show(emblemPointsContainer, _showEmblemPoints);
    if (_showGoldAmount) Write(goldWinView, Gain(_goldAwardAmount));
    Show(goldAmountContainer, _showGoldAmount);
    if (_showArenaCoins) Write(arenaCoinsView, Gain(_balanceArenaCoins));
    Show(arenaCoinsContainer, _showArenaCoins);
    Write(experienceView, Gain(_experience));
    Show(experienceContainer, _showExperience);
    ShowItems();

    // Listeners run before the base class opens the popup, with the rows already filled.
    onOpen.Raise();
    PopupController::Open();
}

void BattleRewardsController::ShowItems() {
    // Cells are reused between matches, so they are all hidden first: with three cells from before
    // and two items now, the third stays off.
    for (const Handle<InventoryItem>& cell : _inventoryItems) {
        if (cell) cell->Owner().SetActive(false);
    }
    const bool shown = _showItems && !_items.empty();
    Show(itemsContainer, shown);
    if (!shown || !itemsContainer) return;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        while (_inventoryItems.size() <= i)
            _inventoryItems.emplace_back(itemsContainer->Spawn(inventoryItemTemplate).Require<InventoryItem>());
        InventoryItem& cell = *_inventoryItems[i];
        cell.SetItem(_items[i]);
        // An item whose count is 0 still reads as one.
        cell.UpdateCount(std::max(_items[i]->count, 1));
        if (cell.count) cell.count->SetEnabled(true);
        cell.Owner().SetActive(true);
    }
}

void BattleRewardsController::Close() {
    // Only the flags are cleared. The rows stay as they are, so the popup keeps its content while
    // it animates away.
    _showExperience = _showArenaCoins = _showRankScore = _showEmblemPoints = _showGoldAmount = _showItems = false;
    PopupController::Close();
}

void BattleRewardsController::Closed() {
    PopupController::Closed();
    // The reveal stops before the rows shrink, or a pending step could start one growing again.
    StopRoutine(std::exchange(_reveal, RoutineId::None));
    for (const Handle<Object>* row : {&rankScoreContainer, &emblemPointsContainer, &goldAmountContainer,
                                      &arenaCoinsContainer, &experienceContainer, &itemsContainer}) {
        if (*row) (*row)->scale = {0, 0};
    }
    onClosed.Raise();
}

void BattleRewardsController::OnOpened() {
    PopupController::OnOpened();
    Show(winEffect, winner);
    StopRoutine(_reveal);
    _reveal = StartRoutine(Reveal());
}

Routine BattleRewardsController::Reveal() {
    for (const Handle<Scale>& scale : scaleComponents) {
        // A hidden row is skipped before the wait and leaves no pause: with only rank and gold
        // shown, they start at 0.1 s and 0.2 s.
        if (!scale || !scale->Owner().ActiveInScene()) continue;
        co_await RealSeconds(RevealStep);
        // Tested again, as the row may have gone during the wait.
        if (scale) scale->SetEnabled(true);
    }
    _reveal = RoutineId::None;
}

}  // namespace quellmor

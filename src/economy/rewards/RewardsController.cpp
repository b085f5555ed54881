/*
 * Queues awards and shows them one at a time in a single popup. Each Award method packs its values
 * into a fill function and hands it to Enqueue; ShowNext later hides what the last award left,
 * runs the fill and opens the window. Closed runs the completion action and moves on to the next
 * award in the queue. Rows and lines are spawned on demand, kept hidden, and switched on by the
 * fill that needs them, so a fill has to set everything that an earlier award may have changed on
 * its row.
 */
#include "economy/rewards/RewardsController.h"

#include "core/text/NumberText.h"
#include "core/text/TextFormat.h"
#include "economy/rewards/RewardCounts.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Scene.h"
#include "progression/inventory/InventoryItemInfo.h"

namespace quellmor {

RewardsController& RewardsController::Instance(Scene& scene) {
    return scene.Require<RewardsController>();
}

void RewardsController::AwardItems(Scene& scene, const Items& items, std::function<void()> onComplete) {
    Instance(scene).AwardItems(items, std::move(onComplete));
}

void RewardsController::AwardGems(Scene& scene, std::int64_t amount, Quality quality,
                                  std::function<void()> onComplete) {
    Instance(scene).AwardGems(amount, quality, std::move(onComplete));
}

void RewardsController::AwardGold(Scene& scene, std::int64_t amount, Quality quality,
                                  std::function<void()> onComplete) {
    Instance(scene).AwardGold(amount, quality, std::move(onComplete));
}

void RewardsController::AwardBooster(Scene& scene, const BoosterDefinition& booster,
                                     std::function<void()> onComplete) {
    Instance(scene).AwardBooster(booster, std::move(onComplete));
}

void RewardsController::AwardPremium(Scene& scene, int timeSec, Quality quality, std::function<void()> onComplete) {
    Instance(scene).AwardPremium(timeSec, quality, std::move(onComplete));
}

void RewardsController::AwardEmblemPoints(Scene& scene, float value, Quality quality,
                                          std::function<void()> onComplete) {
    Instance(scene).AwardEmblemPoints(value, quality, std::move(onComplete));
}

void RewardsController::AwardItems(const Items& items, std::function<void()> onComplete) {
    // The list is copied into the closure because the showing may come long after the caller's
    // list is gone. The items are still shared through their pointers, so a change made to one
    // while the award waits will be seen when it is shown.
    Enqueue({[items](RewardsController& popup) { popup.AwardItemsInternal(items); }, std::move(onComplete)});
}

void RewardsController::AwardGems(std::int64_t amount, Quality quality, std::function<void()> onComplete) {
    Enqueue({[=](RewardsController& popup) { popup.ShowAmount(RewardKind::Gems, amount, quality); },
             std::move(onComplete)});
}

void RewardsController::AwardGold(std::int64_t amount, Quality quality, std::function<void()> onComplete) {
    Enqueue({[=](RewardsController& popup) { popup.ShowAmount(RewardKind::Gold, amount, quality); },
             std::move(onComplete)});
}

void RewardsController::AwardBooster(const BoosterDefinition& booster, std::function<void()> onComplete) {
    // The whole definition is captured by value, since the caller's reference need not last until
    // the award's turn comes.
    Enqueue({[booster](RewardsController& popup) { popup.AwardBoosterInternal(booster); }, std::move(onComplete)});
}

void RewardsController::AwardPremium(int timeSec, Quality quality, std::function<void()> onComplete) {
    Enqueue(
        {[=](RewardsController& popup) { popup.AwardPremiumInternal(timeSec, quality); }, std::move(onComplete)});
}

void RewardsController::AwardEmblemPoints(float value, Quality quality, std::function<void()> onComplete) {
    // The fraction is cut before queueing, so 12.9 is carried and shown as 12, and ShowAmount
    // deals in whole numbers for all its kinds.
    const std::int64_t shown = Rewards::EmblemPointsShown(value);
    Enqueue({[=](RewardsController& popup) { popup.ShowAmount(RewardKind::EmblemPoints, shown, quality); },
             std::move(onComplete)});
}

// The action is taken out of the member before it is called, so that a second Closed for the same
// showing finds nothing to run. Awards still in the queue are then started from here, one per
// closing.
void RewardsController::Closed() {
    // The showing is over only once its completion action has run: an award that the action makes waits too.
    if (const auto action = std::exchange(onComplete, {})) action();
    _showing = false;
    if (!_waiting.empty()) ShowNext();
}

void RewardsController::OnOpened() {
    for (const Handle<ParticleEffect>& effect : particles) {
        // An effect that has since been destroyed leaves an empty handle, which is skipped.
        if (effect) effect->Owner().SetActive(true);
    }
}

// The award joins the queue before the hidden-window check because Closed starts the next showing
// from the queue; pushed afterwards, this award could be left there with nothing to start it.
void RewardsController::Enqueue(Award award) {
    _waiting.push_back(std::move(award));
    // A window that was hidden at once, with no closing, has ended its showing all the same.
    if (_showing && !canvas->Enabled()) return Closed();
    if (!_showing) ShowNext();
}

// Needs a non-empty queue, which both callers make sure of. The order matters: Initialize hides
// every row, so it must come before the fill that switches on its own, and Open comes last so that
// the window appears with its content in place.
void RewardsController::ShowNext() {
    Award award = std::move(_waiting.front());
    _waiting.pop_front();
    _showing = true;
    Initialize(std::move(award.onComplete));
    award.fill(*this);
    Open();
}

void RewardsController::Initialize(std::function<void()> action) {
    onComplete = std::move(action);
    EnableAll(false);
}

void RewardsController::EnableAll(bool enable) {
    for (const RewardKind kind : {RewardKind::Gems, RewardKind::Gold, RewardKind::Booster, RewardKind::Items,
                                  RewardKind::Premium, RewardKind::EmblemPoints}) {
        EnableItems(kind, enable);
    }
    // Lines are shared by all the kinds, so they are hidden apart from the rows; ShowRow brings
    // back just those that hold a visible row.
    for (const Handle<Object>& line : _lines) line->SetActive(enable);
    amountView->Owner().SetActive(enable);
}

void RewardsController::EnableItems(RewardKind kind, bool enable) {
    for (const Handle<InventoryItem>& row : _rows[Index(kind)]) row->Owner().SetActive(enable);
}

InventoryItem& RewardsController::Row(RewardKind kind, std::size_t index) {
    std::vector<Handle<InventoryItem>>& rows = _rows[Index(kind)];
    while (rows.size() <= index) {
        const std::size_t slot = kind == RewardKind::Items ? rows.size() : 0;
        auto& row = Line(slot / rowsPerLine).Spawn(rowTemplates[Index(kind)]).Require<InventoryItem>();
        row.Owner().SetActive(false);
        if (kind == RewardKind::Items) {
            // The handler is added once, when the row is made. Adding it for each award would open
            // the description several times on a reused row.
            row.onClick.Add(*this, [this, &row] { OnInventoryItemClicked(row); });
        }
        rows.emplace_back(row);
    }
    return *rows[index];
}

Object& RewardsController::Line(std::size_t index) {
    while (_lines.size() <= index) {
        Object& line = contentContainer->Spawn(lineTemplate);
        line.SetActive(false);
        _lines.emplace_back(line);
    }
    return *_lines[index];
}

void RewardsController::ShowRow(InventoryItem& row) {
    row.Owner().SetActive(true);
    // The parent is the line that Row spawned this cell into; an active row in an inactive line
    // would stay out of sight.
    row.Owner().Parent()->SetActive(true);
}

// Shared by gems, gold and points. An amount of 3,000,000,000 is stored in the row's record as
// 2,147,483,647, while both labels are made from the full 64-bit value. The count text is set
// after UpdateCount so that the label ends with the full amount.
void RewardsController::ShowAmount(RewardKind kind, std::int64_t amount, Quality quality) {
    InventoryItem& row = Row(kind, 0);
    // The record holds 32 bits; the label shows the whole amount, which gold and gems may exceed.
    row.UpdateCount(Saturate<int>(amount));
    const std::string shortened = Utils::Normalize(amount);
    row.count->SetText(shortened);
    row.count->SetEnabled(true);
    row.UpdateQuality(quality);
    ShowRow(row);
    // The whole figure is written under the cell only where the cell has to shorten it.
    const std::string whole = FormatText("{0:N0}", {amount});
    amountView->SetText(whole);
    amountView->Owner().SetActive(whole != shortened);
}

void RewardsController::AwardItemsInternal(const Items& items) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        InventoryItem& row = Row(RewardKind::Items, index);
        const ItemPtr& item = items[index];
        row.SetItem(item);
        // A single item shows no number unless it is tagged Stackable. The test also covers an
        // empty pointer, and it runs for each row because a reused one keeps the label state of
        // the last award.
        row.count->SetEnabled(item && (item->count > 1 || item->HasTag(ItemTag::Stackable)));
        ShowRow(row);
    }
}

void RewardsController::AwardBoosterInternal(const BoosterDefinition& booster) {
    InventoryItem& row = Row(RewardKind::Booster, 0);
    // Assigning the record's icon does not touch the view, so the cell's picture is set as well.
    // The row template must have supplied a record, or there is nothing to write into.
    row.Item()->icon = booster.iconActive;
    row.cell->icon->SetPicture(booster.iconActive);
    row.count->SetText(Rewards::BoosterDurationText(booster.duration));
    row.count->SetEnabled(true);
    ShowRow(row);
}

void RewardsController::AwardPremiumInternal(int timeSec, Quality quality) {
    InventoryItem& row = Row(RewardKind::Premium, 0);
    row.UpdateCountAsTime(timeSec);
    row.count->SetEnabled(true);
    row.UpdateQuality(quality);
    ShowRow(row);
}

void RewardsController::OnInventoryItemClicked(const InventoryItem& row) const {
    // The item is read at the click, not when the handler was added, so a reused row opens what it
    // holds now.
    ItemDescriptionController::OpenIn(GetScene(), row.Item());
}

}  // namespace quellmor

/*
 * Tops up the saved quests after loading, lists them in a popup and applies progress events to
 * them. Open sorts the saved list, binds one row to each quest that has a definition and maps
 * quest ids to rows; OnQuestProgressUpgraded finds its quest through that map. Definitions are
 * cached as pointers into questCollection, which is const and lives as long as the controller.
 */
#include "economy/quests/QuestsController.h"

#include <stdexcept>

#include "core/events/GameEventsHandler.h"
#include "core/rules/OfflineGameService.h"
#include "core/util/RandomChoice.h"
#include "economy/quests/QuestEventHandler.h"
#include "platform/base/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/layout/Widget.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {
namespace {

// Bounds the random draws in GetRandomQuests, which could otherwise loop forever when the
// collection has fewer different ids than are asked for.
constexpr int MaxDraws = 100;

}  // namespace

void QuestsController::OnCreate() {
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &QuestsController::OnGameLoaded);
    QuestEventHandler::Instance(*this).onQuestProgressUpgrade.Add(*this,
                                                                  &QuestsController::OnQuestProgressUpgraded);
}

// The new quests are not compared with those held, so an id may repeat one of them.
void QuestsController::OnGameLoaded() {
    std::vector<QuestData>& quests = _rules.gameState.quests;
    const int missing = questCollection.maxQuests - static_cast<int>(quests.size());
    // With a maximum of 3 and 2 quests held, one is drawn; a save that holds more than the maximum
    // keeps them all.
    if (missing <= 0) return;
    for (QuestData& quest : GetRandomQuests(missing)) quests.push_back(std::move(quest));
}

std::vector<QuestData> QuestsController::GetRandomQuests(int count) {
    std::vector<QuestData> drawn;
    if (questCollection.definitions.empty()) return drawn;
    // Draws at random and discards an id already drawn in this call. A discarded draw still counts
    // towards MaxDraws, so asking for 3 from a collection of 2 ends after 100 draws with at most 2
    // quests.
    for (int draw = 0; draw < MaxDraws && std::cmp_less(drawn.size(), count); ++draw) {
        const QuestDefinition& definition = Utils::GetRandomValue(questCollection.definitions, GetRandom());
        if (std::ranges::any_of(drawn, [&definition](const QuestData& quest) { return quest.id == definition.id; }))
            continue;
        drawn.push_back(QuestData::Of(definition, Now()));
        _definitions[definition.id] = &definition;
    }
    return drawn;
}

const QuestDefinition& QuestsController::GetDefinition(const std::string& id) {
    const QuestDefinition* definition = FindDefinition(id);
    if (!definition) throw std::runtime_error("QuestDefinition for " + id + " not found");
    return *definition;
}

const QuestDefinition* QuestsController::FindDefinition(const std::string& id) {
    if (const auto cached = _definitions.find(id); cached != _definitions.end()) return cached->second;
    const auto found = std::ranges::find(questCollection.definitions, id, &QuestDefinition::id);
    if (found == questCollection.definitions.end()) return nullptr;
    _definitions[id] = &*found;
    return &*found;
}

ItemPtr QuestsController::GetRewardItem(const QuestDefinition& definition) const {
    const GrantItem& grant = definition.grantItem;
    if (grant.type != GrantItemType::Item)
        throw std::runtime_error("Grant item " + std::string(NameOf(grant.type)) + " not handled");
    // The cast drops any fraction, so a value of 2.9 grants 2.
    return _rules.gameConfiguration.gameInventoryCollection.Create(
        grant.itemId, static_cast<std::int64_t>(grant.value), GetRandom());
}

void QuestsController::Open() {
    std::vector<QuestData>& quests = _rules.gameState.quests;
    // Sorts the saved list itself, which moves quests to other addresses. The rows' data pointers
    // are stale until UpdateView binds them again below.
    Utils::Sort(quests, [](const QuestData& first, const QuestData& second) {
        return first.createTime < second.createTime;
    });
    _questItems.clear();
    std::size_t shown = 0;
    for (QuestData& quest : quests) {
        // A quest that a later version of the game no longer has stays saved, but is not shown.
        const QuestDefinition* definition = FindDefinition(quest.id);
        if (!definition) {
            Log::Warning("[QuestsController] QuestDefinition for {} not found", quest.id);
            continue;
        }
        // Rows are kept between openings, and a new one is spawned only when more quests are shown
        // than ever before. Their ids follow the position, starting with quest0, not the quest.
        if (shown == _rows.size()) {
            Object& row = container->Spawn(questItemTemplate);
            row.Require<Widget>().id = "quest" + std::to_string(shown);
            _rows.emplace_back(row.Require<QuestItem>());
        }
        QuestItem& row = *_rows[shown++];
        row.Owner().SetActive(true);
        // Each definition shown needs a grant of type Item, because GetRewardItem throws for
        // others and the popup would then not open.
        row.UpdateView(quest, *definition, GetRewardItem(*definition));
        // When two quests share an id, the later row takes the entry and receives the progress
        // events.
        _questItems[quest.id] = row;
    }
    // Rows left from a longer list are hidden, not destroyed: with 3 rows and 2 quests shown, the
    // row at index 2 is switched off.
    for (std::size_t index = shown; index < _rows.size(); ++index) _rows[index]->Owner().SetActive(false);
    PopupController::Open();
}

void QuestsController::OnQuestProgressUpgraded(const std::string& id, int amount) {
    const auto mapped = _questItems.find(id);
    // The map is filled by Open, so an id without a row is ignored.
    if (mapped == _questItems.end()) return;
    QuestItem& row = *mapped->second;
    row.data->progress += amount;
    _rules.SaveGameState();
    // The progress is already stored and saved here, so the animation affects only when the text
    // changes. While the popup is closed the row is redrawn directly.
    if (canvas->Enabled() && gameAnimator)
        Utils::PlayUpdateTextAnimation(*gameAnimator, *row.progressView, [&row] { row.UpdateProgressView(); });
    else
        row.UpdateProgressView();
}

}  // namespace quellmor

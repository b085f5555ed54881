#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/quests/QuestItem.h"
#include "presentation/popup/PopupController.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

class OfflineGameService;

/// The player's quests: drawn from the collection once the game has loaded, until the player holds maxQuests, and
/// shown oldest first, without those that the collection no longer has. Progress only comes as events; nothing here
/// completes, claims or replaces a quest.
class QuestsController final : public PopupController {
public:
    QuestsController(OfflineGameService& rules, QuestCollection collection)
        : questCollection(std::move(collection)), _rules(rules) {}

    const QuestCollection questCollection;
    Handle<Object> container;
    ObjectTemplate questItemTemplate;
    Handle<GameAnimator> gameAnimator;

    /// Up to count quests of different ids, in the order drawn; fewer when the collection runs short.
    std::vector<QuestData> GetRandomQuests(int count);
    /// Throws for an id that is not in the collection.
    const QuestDefinition& GetDefinition(const std::string& id);
    /// Throws for a grant that is not an item.
    ItemPtr GetRewardItem(const QuestDefinition& definition) const;
    void OnQuestProgressUpgraded(const std::string& id, int amount);

    const std::map<std::string, Handle<QuestItem>>& QuestItems() const { return _questItems; }

    void Open() override;
    void OnCreate() override;

private:
    void OnGameLoaded();
    /// The cache, else the first definition of that id in the collection; none when it has left it.
    const QuestDefinition* FindDefinition(const std::string& id);

    OfflineGameService& _rules;
    std::vector<Handle<QuestItem>> _rows;
    std::map<std::string, Handle<QuestItem>> _questItems;
    std::map<std::string, const QuestDefinition*> _definitions;
};

}  // namespace quellmor

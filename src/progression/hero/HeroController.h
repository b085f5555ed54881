#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/rules/OfflineGameService.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/text/Label.h"
#include "presentation/popup/PopupController.h"

namespace quellmor {

class CharacterPower;
class StatList;

/// What one stat row shows: the hero's value, what the next level adds and what it costs.
struct HeroStatData {
    StatType type{};
    float value = 0;
    float deltaValue = 0;
    std::int64_t level = 0;
    std::int64_t price = 0;
};

/// One stat that the player trains with gold: its name and level, its value with the next level's gain, and the
/// button that buys that level.
class HeroStatItemComponent final : public Component {
public:
    explicit HeroStatItemComponent(const Localization& texts) : localization(texts) {}

    const Localization& localization;
    StatDefinition definition;
    /// Its text takes the level as its one argument.
    std::string levelLocalizedKey;
    Handle<Image> icon;
    Handle<Label> label;
    Handle<Label> statValue;
    Handle<Label> upgradePrice;
    Handle<Button> upgradeButton;

    const HeroStatData& Data() const { return _statData; }
    void SetData(const HeroStatData& data) {
        _statData = data;
        UpdateView(data);
    }
    void UpdateView(const HeroStatData& data);

private:
    HeroStatData _statData;
};

/// The hero window: a level of any stat is bought with gold, each level dearer than the one before. Its rows are
/// worked out afresh each time it opens and, while it shows, after each level-up.
class HeroController final : public PopupController {
public:
    /// The rows in their order on the screen.
    std::vector<Handle<HeroStatItemComponent>> stats;
    /// The hero's stats as a whole, above the rows.
    Handle<StatList> statList;
    Handle<CharacterPower> power;
    /// Plays where a stat has just grown.
    ObjectTemplate upgradeStatEffect;
    /// Carries the stat's new value, as the row shows it.
    Event<const ItemStat&> onStatUpgraded;
    Event<> onOpen;

    void Open() override;
    void UpdateStats();
    void UpdateStat(HeroStatItemComponent& row, const std::map<StatType, HeroStatState>& states,
                    const OfflineGameService::StatMap& current);
    /// Whether the level was bought.
    bool Upgrade(HeroStatItemComponent& row);
    /// Throws for a stat that cannot be trained.
    const StatUpgradeConfig& GetStatUpgradeConfig(StatType type);
    void OnLevelUpped();

private:
    OfflineGameService& Rules() const { return OfflineGameService::Instance(*this); }
    std::map<StatType, HeroStatState> StatStates() const;

    std::map<StatType, StatUpgradeConfig> _upgradeConfigs;
};

}  // namespace quellmor

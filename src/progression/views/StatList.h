#pragma once

#include <map>
#include <vector>

#include "core/config/GameConfiguration.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// One row of a stat list: the stat's icon, name and value, in the stat's colours.
class StatItemComponent : public Component {
public:
    StatDefinition definition;
    Handle<Image> icon;
    Handle<Label> label;
    Handle<Label> value;
};

/// A row that also shows what an upgrade would add.
class DeltaStatItemComponent final : public StatItemComponent {
public:
    Handle<Label> deltaStatView;
};

/// The stat rows of a hero, an item or a level. Each row stands for one stat type; a list shows the stats it is
/// given and, when it is told to, hides the rows of those it is not.
class StatList final : public Component {
public:
    explicit StatList(const GameConfiguration& configuration) : gameConfiguration(configuration) {}

    const GameConfiguration& gameConfiguration;
    /// Builds a row's widgets; the row's component is found at or below them.
    ObjectTemplate rowTemplate;
    bool iconsOn = true;
    bool disableIfNotExists = false;
    /// Where new rows go.
    Handle<Object> container;
    /// The rows in their order on the screen. The first row of a type is the one that shows it.
    std::vector<Handle<StatItemComponent>> components;

    void SetStats(const ItemStats& stats) { UpdateView(stats); }
    void UpdateView(const ItemStats& stats);
    void UpdateStat(const ItemStat& stat);
    StatItemComponent* TryGetComponent(const StatDefinition& definition);
    StatItemComponent& CreateComponent(const StatDefinition& definition);

private:
    StatItemComponent* RowOf(StatType type);

    std::map<StatType, Handle<StatItemComponent>> _statComponents;
};

/// Writes the gains of an upgrade into the rows that show their types.
class StatsDeltaList final : public Component {
public:
    std::vector<Handle<DeltaStatItemComponent>> deltaStatComponents;

    const ItemStats& DeltaStats() const { return _deltaStats; }
    void SetDeltaStats(ItemStats stats);
    void UpdateView();

private:
    ItemStats _deltaStats;
};

}  // namespace quellmor

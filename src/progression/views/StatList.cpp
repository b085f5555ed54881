/*
 * Writes stat values into rows that each stand for one stat type. StatList finds a row through a
 * map that it fills from components on demand, and can hide the rows that got no value.
 * StatsDeltaList builds its lookup anew at each update and writes signed gains. In both lists a
 * stat without a row is skipped.
 */
#include "progression/views/StatList.h"

#include "core/text/NumberText.h"
#include "core/util/Collections.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {
namespace {

constexpr NormalizationSettings StatValues{.ThousandMinValue = 10000};

// Zero and negative values read as a dash.
std::string ValueText(float value) {
    return value > 0 ? Utils::Normalize(value, StatValues) : "-";
}

// Reuses the label's LocalizedText when it has one, so repeated updates do not pile up components.
void ShowName(Label& label, const StatDefinition& definition) {
    auto* text = label.Owner().Get<LocalizedText>();
    if (!text) text = &label.Owner().Add<LocalizedText>();
    text->SetLocalizedKey(definition.localizedKey);
}

}  // namespace

void StatList::UpdateView(const ItemStats& stats) {
    // Hides the rows first and lets UpdateStat show those that have a stat: with rows A, B and C
    // and a stat for B, B alone stays. When the flag is off, rows without a stat keep what they
    // showed before.
    if (disableIfNotExists) {
        for (const Handle<StatItemComponent>& row : components) row->Owner().SetActive(false);
    }
    for (const ItemStat& stat : stats) UpdateStat(stat);
}

void StatList::UpdateStat(const ItemStat& stat) {
    StatItemComponent* row = RowOf(stat.type);
    if (!row) return;
    row->Owner().SetActive(true);
    const StatDefinition& definition = row->definition;
    row->icon->SetEnabled(iconsOn);
    row->icon->SetPicture(definition.icon);
    row->icon->color = definition.color;
    ShowName(*row->label, definition);
    row->label->color = definition.color;
    row->value->SetText(ValueText(stat.value));
    row->value->color = definition.color;
}

StatItemComponent* StatList::TryGetComponent(const StatDefinition& definition) {
    return RowOf(definition.type);
}

StatItemComponent* StatList::RowOf(StatType type) {
    // A miss scans components again, so rows added after the first lookup are still found. Since
    // emplace does not replace an entry, the first row of a type wins, and a type once found keeps
    // its row.
    if (!_statComponents.contains(type)) {
        for (const Handle<StatItemComponent>& row : components) _statComponents.emplace(row->definition.type, row);
    }
    const auto found = _statComponents.find(type);
    return found == _statComponents.end() ? nullptr : found->second.Get();
}

// The caller adds the returned row to components; until then RowOf cannot find it.
StatItemComponent& StatList::CreateComponent(const StatDefinition& definition) {
    Object& object = container->Spawn(rowTemplate);
    object.name = fmt::format("Stat_{}", NameOf(definition.type));
    if (auto* widget = object.Get<Widget>()) widget->id = NameOf(definition.type);
    auto& row = *object.GetInChildren<StatItemComponent>();
    row.definition = definition;
    row.icon->SetPicture(definition.icon);
    row.icon->color = definition.color;
    ShowName(*row.label, definition);
    row.label->color = definition.color;
    row.value->color = definition.valueColor;
    return row;
}

void StatsDeltaList::SetDeltaStats(ItemStats stats) {
    _deltaStats = std::move(stats);
    UpdateView();
}

void StatsDeltaList::UpdateView() {
    const auto rows = Utils::AsMap(deltaStatComponents,
                                   [](const Handle<DeltaStatItemComponent>& row) { return row->definition.type; });
    for (const ItemStat& stat : _deltaStats) {
        const auto row = rows.find(stat.type);
        if (row == rows.end()) continue;
        // A negative number brings its own sign: 5 reads "+5", -3 reads "-3" and 0 reads "0".
        row->second->deltaStatView->SetText(FormatText(stat.value > 0 ? "+{0}" : "{0}", {stat.value}));
    }
}

}  // namespace quellmor

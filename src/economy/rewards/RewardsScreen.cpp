/*
 * Assembles the rewards popup and gives its controller all it needs to make rows later.
 * AddRewardsScreen sets the line and row templates, builds the content with the handles that the
 * controller fills and hides, and then spawns the window under the popup's own object. The
 * templates are only recipes here: a row and its record come into being when an award first asks
 * for that kind.
 */
#include "economy/rewards/RewardsScreen.h"

#include "platform/world/Animator.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float RaysSize = 300;
/// Room above and below the cells, for the rays around them.
constexpr float ShowcasePadding = 20;
constexpr Color RaysTint = Theme::Trim.WithAlpha(0.8f);

/// The record that a single-value row writes its amount and quality into.
ItemPtr RowRecord(const GameConfiguration& configuration, std::string_view catalogueId) {
    return Item::Of(configuration.gameInventoryCollection.GetTemplate(catalogueId));
}

ItemPtr RowRecord(std::string icon, Quality quality) {
    auto record = std::make_shared<Item>();
    record->icon = std::move(icon);
    record->quality = quality;
    return record;
}

// The record function runs once for each spawned row, so each row owns a separate record to
// overwrite. Without a function the row starts with no item, which suits the item rows, as they
// receive theirs from the award.
ObjectTemplate RowTemplate(std::string id, const GameConfiguration& configuration,
                           std::function<ItemPtr()> record = {}) {
    return ui::InventoryItem(std::move(id), configuration, Theme::CellSize, ui::CellFigure::Count)
        .Do([record = std::move(record)](Object& row) {
            if (record) row.Require<InventoryItem>().SetItem(record());
        });
}

Node Showcase(RewardsController& popup) {
    Node rays = ui::Stack({}, ui::Icon("ui/rays", RaysSize).Name("rays").Setup<Image>([](Image& image) {
                    image.color = RaysTint;
                }))
                    .Size(RaysSize)
                    .At(Anchor::Centre)
                    .With<Animator>("rewards-rays");
    // The effect starts hidden and registers itself with the popup, whose OnOpened switches it on.
    // The popup is held by reference and has to be alive when the effect is set up.
    Node sparkles = ui::Effect("twinkle").Hidden().Setup<ParticleEffect>(
        [&popup](ParticleEffect& effect) { popup.particles.emplace_back(effect); });
    // New lines are spawned into this column, so it must be in place before the first award.
    Node lines = ui::Column({.gap = Theme::Gap, .padding = {0, ShowcasePadding}, .align = Align::Centre})
                     .Id("rows")
                     .Into(popup.contentContainer);
    return ui::Stack({}, std::move(rays), std::move(sparkles), std::move(lines));
}

}  // namespace

RewardsController& AddRewardsScreen(Object& parent, const GameConfiguration& configuration) {
    auto& popup = parent.AddChild("rewards").Add<RewardsController>();
    popup.lineTemplate = ui::Row({.gap = Theme::Gap, .justify = Align::Centre}).With<Animator>("rewards-pop");
    // The configuration is captured by reference and read when a row is first made, so it has to
    // outlive the popup. The id is only a view, which is fine for the string literals passed
    // below; a temporary string would be gone by then.
    const auto catalogued = [&configuration](std::string_view id) {
        return [&configuration, id] { return RowRecord(configuration, id); };
    };
    // In the order of RewardKind.
    popup.rowTemplates = {
        RowTemplate("gems", configuration, catalogued("GemInventoryItem")),
        RowTemplate("gold", configuration, catalogued("GoldInventoryItem")),
        RowTemplate("booster", configuration, [] { return RowRecord({}, Quality::Rare); }),
        RowTemplate("item", configuration),
        RowTemplate("premium", configuration, [] { return RowRecord("icons/premium", Quality::Legendary); }),
        RowTemplate("emblem-points", configuration, catalogued("EmblemPointsInventoryItem")),
    };

    // The claim button calls Close, since the popup is made without a close button of its own.
    // Closing is what runs the award's completion action and lets the next award in.
    Node content =
        ui::Column({.gap = Theme::Padding, .align = Align::Centre},
                   ui::Label(Text::Key("Rewards.Received"), Theme::PaperLabel.Aligned(Align::Centre)),
                   Showcase(popup), ui::Label({}, Theme::LabelText).Id("amount").Hidden().Into(popup.amountView),
                   ui::Button("claim", Text::Key("Rewards.Claim"), Style::Primary)
                       .Width(220)
                       .OnClick(popup, &PopupController::Close));
    popup.Owner().Spawn(
        ui::Popup(popup, "rewards", Text::Key("Rewards.Title"), std::move(content), ui::CloseButton::None));
    return popup;
}

}  // namespace quellmor

/*
 * Builds the picker window and the upgrade window, both with a selectable grid of bag items, and
 * adds the effect notice beside them. The window functions only describe nodes; spawning a node
 * fills the handles passed to Into and runs the Do callbacks. AddKnowledgeScreens therefore keeps
 * a fixed order for each window: create the controller, spawn its window, copy the filled handles
 * into the controller, then Bind the events. KnowledgeScreenParts sits on the controller's object
 * and keeps the handles that the callbacks refer to.
 */
#include "progression/knowledge/KnowledgeScreens.h"

#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/inventory/ItemGrid.h"
#include "progression/knowledge/KnowledgeEffectNotice.h"
#include "progression/knowledge/KnowledgeItemsCollectionController.h"
#include "progression/knowledge/KnowledgeUpgradeController.h"
#include "progression/soul/SoulController.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float GridHeight = 184;
constexpr float FeedGridHeight = 176;
constexpr float CompareCell = 72;

/// Every type but these.
std::vector<ItemType> AllTypesBut(std::initializer_list<ItemType> kept) {
    // The grid takes a list of types to leave out, so the choice is turned round: keeping
    // Knowledge yields each other ItemType value.
    std::vector<ItemType> ignored;
    for (const ItemType type : ValuesOf<ItemType>()) {
        if (std::ranges::find(kept, type) == kept.end()) ignored.push_back(type);
    }
    return ignored;
}

// Fills its parent and starts hidden; the view handle lets the controller's ShowEmptyState switch
// it. Without an action, a node of size zero takes the button's place.
Node EmptyState(std::string key, Handle<Object>& view, Node action = Node().Size(0)) {
    return ui::Column(
               {.gap = Theme::Gap, .padding = Theme::Padding, .align = Align::Centre, .justify = Align::Centre},
               ui::Icon("icons/scroll", 64),
               ui::Label(Text::Key(std::move(key)), Theme::PaperBody.Aligned(Align::Centre)), std::move(action))
        .Id("empty")
        .At(Anchor::Fill)
        .Into(view)
        .Hidden();
}

/// A grid of the bag's items that the window can choose from, with its selection and the adapter that tells
/// whether one is chosen.
struct Chooser {
    // Empty until the node from ChooserGrid is spawned.
    Handle<InventoryItemsCollection> grid;
    Handle<InventoryItemSelection> selection;
    Handle<ItemSelectionAdapter> adapter;
};

// Adds a selection and an adapter to the object that already carries the grid's
// InventoryItemsCollection, then stores all three in the chooser. The chooser is captured by
// reference, so it must still exist when the node is spawned.
Node ChooserGrid(std::string id, OfflineGameService& rules, Chooser& chooser, std::vector<ItemType> ignoredTypes,
                 float height) {
    return ui::ItemGrid(std::move(id), rules.gameConfiguration, rules.gameState.playerInventoryCollection)
        .Height(height)
        .Into(chooser.grid)
        .Do([&chooser, ignoredTypes = std::move(ignoredTypes)](Object& object) {
            auto& grid = object.Require<InventoryItemsCollection>();
            grid.ignoredTypes = ignoredTypes;
            // A scroll in a slot is spoken for.
            grid.ignoredTags = {ItemTag::Equipped, ItemTag::InventoryIgnore};
            auto& selection = object.Add<InventoryItemSelection>();
            selection.inventoryItemsCollection = grid;
            auto& adapter = object.Add<ItemSelectionAdapter>();
            adapter.selection = selection;
            chooser.selection = selection;
            chooser.adapter = adapter;
        });
}

// Joins the chooser to the item events of the rules, and must run after the spawn because it
// follows the chooser's handles. Items awarded or removed are passed to the grid, and the grid's
// own events then keep the selection, the adapter and the window up to date.
void Bind(Chooser& chooser, OfflineGameService& rules, const std::function<void()>& changed) {
    InventoryItemsCollection& grid = *chooser.grid;
    InventoryItemSelection& selection = *chooser.selection;
    rules.onItemAwarded.Add(grid, [&grid](const ItemPtr& item) { grid.OnUpdateInventoryItem(item); });
    rules.onItemRemoved.Add(grid, &InventoryItemsCollection::OnItemRemoved);
    grid.onInventoryItemAdded.Add(selection, &InventoryItemSelection::OnInventoryItemAdded);
    grid.onInventoryItemRemoved.Add(*chooser.adapter, &ItemSelectionAdapter::OnInventoryItemRemoved);
    grid.onInventoryItemRemoved.Add(selection, &InventoryItemSelection::OnInventoryItemRemoved);
    // Both events are needed: the first item to arrive must hide the empty view, and the last to
    // leave must bring it back.
    grid.onInventoryItemAdded.Add(grid, changed);
    grid.onInventoryItemRemoved.Add(grid, changed);
}

/// The chosen scroll's name and what it does.
Node ScrollInfo(Handle<LocalizedText>& name, Handle<Label>& description) {
    return ui::ListRow(ui::Column({.gap = 2},
                                  ui::Label({}, Theme::PaperLabel).Id("name").With<LocalizedText>().Into(name),
                                  ui::Label({}, Theme::PaperBody.Sized(13).Aligned(Align::Start))
                                      .Id("description")
                                      .Into(description)))
        .Id("info");
}

struct PickerParts {
    Chooser chooser;
    Handle<LocalizedText> name;
    Handle<Label> description;
    Handle<Object> info;
    Handle<Button> equip;
};

/// Keeps what the bindings of a window refer to for as long as the window lives.
class KnowledgeScreenParts final : public Component {
public:
    // An object uses one of these two: picker on the picker's controller, feed on the upgrade
    // controller.
    PickerParts picker;
    Chooser feed;
};

Node PickerWindow(KnowledgeItemsCollectionController& picker, PickerParts& parts, OfflineGameService& rules) {
    Node grid =
        ui::Stack({}, ChooserGrid("grid", rules, parts.chooser, AllTypesBut({ItemType::Knowledge}), GridHeight),
                  EmptyState("Knowledge.NoScrolls", picker.emptyView,
                             ui::Button("search", "icons/key", Text::Key("Knowledge.Search"), Style::Secondary)
                                 .Width(220)
                                 .Into(picker.searchButton)
                                 .OnClick(picker, &KnowledgeItemsCollectionController::OpenSearch)));
    // The info row and the equip button start hidden; they appear once the adapter reports a
    // chosen scroll.
    Node content =
        ui::Column({.gap = Theme::Padding}, ui::Label(Text::Key("Knowledge.PickHint"), Theme::PaperBody),
                   ui::Well(std::move(grid)), ScrollInfo(parts.name, parts.description).Into(parts.info).Hidden(),
                   ui::Button("equip", Text::Key("Knowledge.Equip"), Style::Primary)
                       .Into(parts.equip)
                       .OnClick(picker, &KnowledgeItemsCollectionController::EquipSelected)
                       .Hidden());
    return ui::Popup(picker, "scrolls", Text::Key("Knowledge.PickTitle"), std::move(content));
}

/// One side of the comparison: the scroll at a level, and what it does there.
Node LevelSide(KnowledgeUpgradeController& upgrade, const GameConfiguration& configuration, std::size_t side) {
    // Side 0 is the scroll as it is and side 1 the next level. The same index picks the entry in
    // the controller's inventoryItems, levelLabels and descriptions, which UpdateItemLevelsInfo
    // fills; at() throws for an index out of range. The 0 in the level text stands only until
    // then.
    return ui::Column({.gap = 4, .align = Align::Centre},
                      ui::InventoryItem(side == 0 ? "current" : "next", configuration, CompareCell)
                          .Into(upgrade.inventoryItems.at(side)),
                      ui::Label(Text::Key("Knowledge.Level", {0}), Theme::PaperLabel.Aligned(Align::Centre))
                          .Id(side == 0 ? "level" : "next-level")
                          .Into(upgrade.levelLabels.at(side)),
                      ui::Label({}, Theme::PaperBody.Sized(13).Aligned(Align::Centre))
                          .Id(side == 0 ? "effect" : "next-effect")
                          .Into(upgrade.descriptions.at(side)))
        .Grow();
}

Node UpgradeWindow(KnowledgeUpgradeController& upgrade, Chooser& chooser, OfflineGameService& rules) {
    const GameConfiguration& configuration = rules.gameConfiguration;
    Node name = ui::Label({}, Theme::LabelText.Colored(Theme::Highlight))
                    .Id("name")
                    .With<LocalizedText>()
                    .Into(upgrade.itemNameView);
    // containers[0] and containers[1] take turns beside the current level: UpdateMaxLevelView
    // shows the next level while there is one, and the max-level note once there is none.
    Node next = ui::Row({.gap = Theme::Gap},
                        ui::Label(Text::Literal("→"), Theme::ButtonText.Colored(Theme::Trim)).Margin({0, 24, 0, 0}),
                        LevelSide(upgrade, configuration, 1))
                    .Grow()
                    .Into(upgrade.containers[0]);
    Node top =
        ui::Column({.gap = Theme::Gap, .align = Align::Centre}, ui::Icon("icons/star", 48),
                   ui::Label(Text::Key("Knowledge.MaxLevel"), Theme::PaperLabel.Aligned(Align::Centre).Wrapped()))
            .Id("max-level")
            .Aligned(Align::Centre)
            .Grow()
            .Into(upgrade.containers[1])
            .Hidden();
    Node compare = ui::Well(ui::Row({.gap = Theme::Gap, .align = Align::Start},
                                    LevelSide(upgrade, configuration, 0), std::move(next), std::move(top)));
    // The meter's own label is handed to the controller as levelProgressText, so the bar and its
    // figures are one control.
    Node bar =
        ui::Row({.gap = Theme::Gap},
                ui::Meter("bar", 28).Grow().Into(upgrade.levelSlider).Setup<Label>([&upgrade](Label& caption) {
                    upgrade.levelProgressText = caption;
                }),
                ui::Label({}, Theme::LabelText.Colored(Color::Rgb(0x93E64E)))
                    .Id("gain")
                    .Width(64)
                    .Into(upgrade.expIncrementPerUpgradeText));
    // Takes scrolls as well as KnowledgeExperience items as material; GetItemUpgradeExperience
    // weighs the two differently.
    Node grid =
        ui::Stack({},
                  ChooserGrid("materials", rules, chooser,
                              AllTypesBut({ItemType::Knowledge, ItemType::KnowledgeExperience}), FeedGridHeight),
                  EmptyState("Knowledge.NoMaterials", upgrade.emptyView));
    Node feed =
        ui::Column(
            {.gap = Theme::Gap}, std::move(bar), ui::PaperSection(Text::Key("Knowledge.Feed")),
            ui::Well(std::move(grid)),
            ui::Button("upgrade", Text::Key("Knowledge.Upgrade"), Style::Primary).Into(upgrade.upgradeButton))
            .Into(upgrade.feedPanel);
    // A layer over the window's content for the level-up bursts, which UpdateItemLevelsInfo takes
    // from the pool.
    Node bursts = Node().At(Anchor::Fill).Do([&upgrade](Object& object) {
        auto& pool = object.Add<SceneObjectPool>();
        pool.maxPoolSize = 2;
        pool.viewTemplate = Node().Size(0).At(Anchor::Centre).Hidden().Do([](Object& burst) {
            auto& effect = burst.Add<ParticleEffect>("knowledge-burst", ParticleEffect::Ending::Deactivate);
            effect.unit = 1;
            // The burst returns itself to the pool once its effect stops. It finds the pool
            // through its parent, so a burst has to stay a direct child of the pool's object.
            effect.onStopped.Add(effect, [&burst] { burst.Parent()->Require<SceneObjectPool>().Release(burst); });
        });
        upgrade.levelUpExplosionsPool = pool;
    });
    Node content = ui::Column({.gap = Theme::Padding}, std::move(name), std::move(compare), std::move(feed))
                       .Child(std::move(bursts));
    return ui::Popup(upgrade, "study", Text::Key("Knowledge.UpgradeTitle"), std::move(content));
}

}  // namespace

// The controllers belong to new children of parent, so the returned references hold only as long
// as those children do.
KnowledgeWindows AddKnowledgeScreens(Object& parent, OfflineGameService& rules, SoulController& soul) {
    auto& picker = parent.AddChild("knowledge picker").Add<KnowledgeItemsCollectionController>();
    picker.soulController = soul;
    auto& pickerParts = picker.Owner().Add<KnowledgeScreenParts>().picker;
    // Spawning fills pickerParts and the picker's own view handles; the copies below would be
    // empty if made before it.
    picker.Owner().Spawn(PickerWindow(picker, pickerParts, rules));
    picker.inventoryItemsCollection = pickerParts.chooser.grid;
    picker.inventoryItemSelection = pickerParts.chooser.selection;
    picker.itemSelectionAdapter = pickerParts.chooser.adapter;
    // ShowEmptyState reads inventoryItemsCollection, so that handle has to be set before the grid
    // can raise an event.
    Bind(pickerParts.chooser, rules, [&picker] { picker.ShowEmptyState(); });
    pickerParts.chooser.adapter->onExistingItemSelected.Add(picker, [&pickerParts](bool chosen) {
        pickerParts.info->SetActive(chosen);
        pickerParts.equip->Owner().SetActive(chosen);
    });
    // A null or empty cell leaves the old text in place, which does not show because the info row
    // is hidden while nothing is chosen.
    pickerParts.chooser.selection->onInventoryItemSelected.Add(picker, [&pickerParts, &rules](InventoryItem* cell) {
        if (!cell || !cell->Item()) return;
        pickerParts.name->SetLocalizedKey(cell->Item()->localizedNameKey);
        pickerParts.description->SetText(rules.GetKnowledgeDescription(*cell->Item()));
    });

    auto& upgrade = parent.AddChild("knowledge upgrade").Add<KnowledgeUpgradeController>(rules);
    upgrade.soulController = soul;
    upgrade.gameAnimator = upgrade.Owner().Add<GameAnimator>();
    auto& feedParts = upgrade.Owner().Add<KnowledgeScreenParts>().feed;
    upgrade.Owner().Spawn(UpgradeWindow(upgrade, feedParts, rules));
    upgrade.inventoryItemsCollection = feedParts.grid;
    upgrade.inventoryItemSelection = feedParts.selection;
    upgrade.itemSelectionAdapter = feedParts.adapter;
    // One tap on the button must not feed an item that the player never chose.
    feedParts.selection->selectFirst = false;
    Bind(feedParts, rules, [&upgrade] { upgrade.ShowEmptyState(); });

    // On an object of its own, the notice does not depend on either window being open.
    parent.AddChild("knowledge effects").Add<KnowledgeEffectNotice>(rules);
    return {picker, upgrade};
}

}  // namespace quellmor

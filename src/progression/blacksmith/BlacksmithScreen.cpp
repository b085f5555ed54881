/*
 * Builds the blacksmith's window as a tree of nodes and joins it to the controllers that run it.
 * The node functions only describe the tree; their Into and Do steps fill the controllers' fields
 * when AddBlacksmithScreens spawns the window, and they share what they find through one Forge.
 * Bind then connects the spawned parts by events: the rules feed the grid, the grid feeds the two
 * selections and the dragging, and the slots feed the filter. So the order is fixed: controllers
 * first, then the spawn, then Bind.
 */
#include "progression/blacksmith/BlacksmithScreen.h"

#include <map>

#include "core/util/Collections.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/tabs/TabScreen.h"
#include "progression/blacksmith/BlacksmithController.h"
#include "progression/blacksmith/MultiSlotSelection.h"
#include "progression/dragdrop/DragAndDrop.h"
#include "progression/inventory/InventoryController.h"
#include "progression/inventory/ItemGrid.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

/// The automation and its options exist from this stage on.
constexpr int AutoSettingsEnabledStage = 5;
// Both pages take this height, so switching tabs does not move the options and the grid below
// them.
constexpr float PanelHeight = 252;
constexpr float InfoCell = 76;
constexpr float SlotSize = 72;
constexpr float ResultCell = 96;
// How many stars the result draws. The fuse's own star limit is written separately in the
// controller and in the automation, so a change here alone alters only the picture.
constexpr int MaxStars = 5;

/// The blacksmith offers what can be raised and fused: weapons, armour and jewellery.
const std::vector<ItemType> EquipmentTypes{ItemType::LightArmor,  ItemType::MediumArmor,  ItemType::HeavyArmor,
                                           ItemType::LightHelmet, ItemType::MediumHelmet, ItemType::HeavyHelmet,
                                           ItemType::Dagger,      ItemType::Sword,        ItemType::Axe,
                                           ItemType::Hammer,      ItemType::Shield,       ItemType::Bow,
                                           ItemType::Wand,        ItemType::Necklace,     ItemType::Ring};

// The grid is told what to leave out, not what to show, so this turns the list above inside out.
// An item type that is added to the enumeration but not to EquipmentTypes is therefore kept out of
// the blacksmith's grid.
std::vector<ItemType> OtherTypes() {
    std::vector<ItemType> types;
    for (const ItemType type : ValuesOf<ItemType>()) {
        if (!Utils::Contains(type, EquipmentTypes)) types.push_back(type);
    }
    return types;
}

// Carries the controllers through the node functions and brings back the parts that Bind needs.
// The pointers are null and emptyBag is unset until the window is spawned, when the steps of Grid
// and EmptyGrid fill them. It is a local of AddBlacksmithScreens and those steps hold it by
// reference, so nothing that outlives that function, such as an event listener, may capture it.
struct Forge {
    BlacksmithController& blacksmith;
    UpgradeItemController& upgrade;
    OfflineGameService& rules;
    InventoryItemsFilter* filter = nullptr;
    MultiSlotSelection* slotSelection = nullptr;
    InventoryItemSelection* selection = nullptr;
    Handle<Object> emptyBag;
};

// The upgrade page.

Node ItemInfo(Forge& forge) {
    UpgradeItemController& upgrade = forge.upgrade;
    const TextStyle lines = Theme::TinyLabel.Aligned(Align::Start);
    Node name = ui::Label({}, Theme::LabelText.Aligned(Align::Start)).Id("name").Name("name").With<LocalizedText>();
    Node type = ui::Label({}, Theme::Caption.Aligned(Align::Start)).Id("type").Name("type").With<LocalizedText>();
    Node stats = ui::Row({.gap = Theme::Padding, .align = Align::Start},
                         ui::Label({}, lines).Id("stat-names").Name("labels"),
                         ui::Label({}, lines.Aligned(Align::End)).Id("stat-values").Name("values"),
                         ui::Label({}, upgrade.nextLevelStyle.Aligned(Align::Start))
                             .Id("gains")
                             .Into(upgrade.nextLevelProperties))
                     .Name("stats")
                     .Into(upgrade.statsColumn);
    Node description = ui::Label({}, Theme::Body.Aligned(Align::Start).Wrapped()).Name("text").Hidden();
    // The description starts hidden but has its place in the column, and ItemInfo hands it to the
    // component below like the other labels.
    Node text =
        ui::Column({.gap = 2}, std::move(name), std::move(type), std::move(stats), std::move(description)).Grow();
    return ui::Row({.gap = Theme::Padding, .align = Align::Start},
                   ui::InventoryItem("cell", forge.rules.gameConfiguration, InfoCell).Name("cell"), std::move(text))
        .Id("item")
        .With<InventoryItemInfo>(std::ref(forge.rules))
        .Do([&upgrade](Object& row) {
            // Runs on the spawned row, when the children can be found. The lookups go by Name, not
            // by Id: the labels with the ids "stat-names" and "stat-values" are found as "labels"
            // and "values". A renamed node has to be renamed here too, as a failed Find is
            // dereferenced without a check.
            auto& info = row.Require<InventoryItemInfo>();
            info.inventoryItem = row.Find("cell")->Require<InventoryItem>();
            info.nameView = row.Find("name")->Require<LocalizedText>();
            info.typeView = row.Find("type")->Require<LocalizedText>();
            info.statsLabels = row.Find("labels")->Require<Label>();
            info.statsValues = row.Find("values")->Require<Label>();
            info.description = row.Find("text")->Require<Label>();
            info.defaultLocalizedNameKey = "Blacksmith.NoItem";
            info.defaultLocalizedTypeKey = "Blacksmith.NoItem";
            upgrade.itemInfo = info;
        });
}

Node UpgradeButtons(Forge& forge) {
    UpgradeItemController& upgrade = forge.upgrade;
    Node price = ui::Row({.gap = 6}, ui::Label(Text::Key("Blacksmith.Upgrade"), Theme::ButtonText),
                         ui::Icon("icons/coin", 26).Into(upgrade.priceIcon),
                         ui::Label({}, Theme::ButtonText).Id("price").Into(upgrade.upgradePrice));
    // The places in upgrade.buttons are a contract with UpgradeItemController: 0 raises the item,
    // 1 is the mark for an item at its top, 2 raises it as far as UpgradeMax goes. Reordering the
    // nodes in the row is free; changing the indices is not.
    Node one = ui::Button("upgrade", std::move(price), Style::Price)
                   .Grow()
                   .OnClick(upgrade, &UpgradeItemController::Upgrade)
                   .Into(upgrade.buttons[0]);
    // This one is a plain row without a click handler, though it sits among the buttons. It is
    // given the buttons' height so that the row keeps its size when the mark takes a button's
    // place.
    Node mark = ui::Row({.gap = Theme::Gap, .justify = Align::Centre}, ui::Icon("icons/check", 30),
                        ui::Label(Text::Key("Blacksmith.MaxLevel"), Theme::ButtonText))
                    .Id("max-level")
                    .Grow()
                    .Height(Theme::ButtonHeight)
                    .Into(upgrade.buttons[1]);
    Node max = ui::Button("upgrade-max", Text::Key("Blacksmith.UpgradeMax"), Style::Primary)
                   .Grow()
                   .OnClick(upgrade, &UpgradeItemController::UpgradeMax)
                   .Into(upgrade.buttons[2]);
    return ui::Row({.gap = Theme::Gap}, std::move(one), std::move(mark), std::move(max));
}

Node ArenaCoins(UpgradeItemController& upgrade) {
    // Starts hidden; the upgrade controller receives both the pill and the label in it, so it can
    // show the balance and fill it in separately.
    return ui::Pill(ui::Row({.gap = 6}, ui::Icon("icons/arena-coin", 22),
                            ui::Label({}, Theme::SmallLabel).Id("arena-coins").Into(upgrade.arenaCoinsBalance)))
        .At(Anchor::TopRight)
        .Hidden()
        .Into(upgrade.arenaCoinsBalanceView);
}

Node EmptyUpgrade() {
    return ui::Column({.gap = Theme::Padding, .align = Align::Centre, .justify = Align::Centre},
                      ui::Icon("icons/forge", 72),
                      ui::Label(Text::Key("Blacksmith.ChooseItem"), Theme::Body.Wrapped()).Id("hint"))
        .Id("empty");
}

Node UpgradePage(Forge& forge) {
    UpgradeItemController& upgrade = forge.upgrade;
    Node item = ui::Column({.gap = Theme::Padding}, ItemInfo(forge), ui::Spacer(), UpgradeButtons(forge));
    // The item and the hint lie in the same place as two layers, and the controller gets a handle
    // to each so that it can show one in place of the other. The coins are a third layer and take
    // no room from them.
    return ui::Panel(ui::Stack({}, std::move(item).Into(upgrade.itemView), EmptyUpgrade().Into(upgrade.emptyView),
                               ArenaCoins(upgrade)))
        .Id("upgrade")
        .Height(PanelHeight);
}

// The fuse page.

Node Slot(Forge& forge, std::string id) {
    Node error = Node().At(Anchor::Fill, {}).Background("ui/field-error").Name("error");
    Node reset = ui::Pressable("reset", ui::Stack({}, ui::Icon("icons/close", 14)).Size(24).Background("ui/badge"))
                     .At(Anchor::TopRight, {8, 8})
                     .Name("reset")
                     .Hidden();
    Node hollow =
        ui::Icon("icons/plus", 26).Setup<Image>([](Image& plus) { plus.color = Theme::Muted.WithAlpha(0.5f); });
    // The layers go from back to front: the plus lies under the container, so an item placed there
    // covers it, while the error frame and the reset button stay above the item.
    return ui::Stack({}, std::move(hollow), Node().At(Anchor::Fill).Name("container"), std::move(error),
                     std::move(reset))
        .Id(std::move(id))
        .Size(SlotSize)
        .Background("ui/slot")
        .Pointer(PointerMode::Block)
        .With<FuseItemSlot>()
        .With<Droppable>()
        .Do([&forge](Object& place) {
            auto& slot = place.Require<FuseItemSlot>();
            slot.itemContainer = *place.Find("container");
            slot.errorFrame = place.Find("error")->Require<Image>();
            // PlaySlotEmptyAnimation enables the frame, fades it in and out again, and disables
            // it. The frame starts in the state that animation leaves behind, transparent and
            // disabled, so that the first flash looks like the later ones.
            slot.errorFrame->color.a = 0;
            slot.errorFrame->SetEnabled(false);
            // The slot gets the button's object while the click goes straight to ResetItem. The
            // button itself starts hidden, since a new slot has nothing to give back.
            slot.resetButton = *place.Find("reset");
            place.Find("reset")->Require<Button>().onClick.Add(slot, &FuseItemSlot::ResetItem);
            const GameConfiguration& configuration = forge.rules.gameConfiguration;
            // Kept by the slot and called long after the window is built, so it captures the
            // configuration, which belongs to the rules, and not the forge, which is gone by then.
            slot.makeCell = [&configuration](Object& container) -> InventoryItem& {
                Object& cell =
                    container.Spawn(ui::InventoryItem("item", configuration, SlotSize).At(Anchor::Centre));
                // The cell lets the pointer through, so that presses and drops on a filled slot
                // still reach the slot under it.
                cell.Require<Widget>().pointer = PointerMode::Ignore;
                return cell.Require<InventoryItem>();
            };
            place.Require<Droppable>().onItemDropped.Add(slot, [&slot](Object& dropped) { slot.SetItem(dropped); });
            // A slot registers itself as it is spawned. The controller's Fuse, the uniqueness
            // check and the slot selection in Bind all work from this list, so a slot missing from
            // it would be drawn but take no part.
            forge.blacksmith.slots.emplace_back(slot);
        });
}

Node Hammer() {
    return ui::Icon("forge/hammer", 84).Name("hammer").At(Anchor::Centre, {174, 40});
}

Node Anvil(Forge& forge) {
    BlacksmithController& blacksmith = forge.blacksmith;
    // Hidden until Fuse shows it as the goal of the flying orbs; the event "FuseCompleted" or the
    // end of the fuse hides it again.
    Node orb = ui::Stack({}, ui::Effect("hammer-glow"), ui::Icon("forge/orb", 56))
                   .Name("orb")
                   .Size(56)
                   .At(Anchor::Centre, {0, 4})
                   .Hidden()
                   .Into(blacksmith.mainFuseOrb);
    // The number of slots decides how many items a fuse by hand asks for, since Fuse compares its
    // items with slots.size(). The automation counts to its own constant of three, so a fourth
    // slot here would make the two differ.
    Node slots = ui::Row({.gap = 28}, Slot(forge, "slot-1"), Slot(forge, "slot-2"), Slot(forge, "slot-3"))
                     .At(Anchor::Top, {0, 0});
    // The impact is made for the field; on the anvil it is smaller.
    Node sparks = Node().Size(10).At(Anchor::Centre, {0, -12}).Into(blacksmith.sparksParent).Do([](Object& place) {
        place.scale = Vec2::All(0.5f);
    });
    // An empty layer over the whole anvil in which Fuse spawns the orbs. It comes last in the
    // stack, so they fly in front of the hammer and the slots.
    Node orbs = Node().At(Anchor::Fill).Into(blacksmith.orbsParent);
    return ui::Stack({}, ui::Icon("forge/anvil", 0).Size(210, 118).At(Anchor::Bottom, {0, 0}).Name("anvil"),
                     std::move(slots), std::move(orb), Hammer(), std::move(sparks), std::move(orbs))
        .Id("anvil")
        .Grow()
        .With<Animator>("forge-hammer")
        .With<AnimationEventRelay>()
        .Do([&blacksmith](Object& anvil) {
            blacksmith.fuseAnimator = anvil.Require<Animator>();
            // The hammer's animation drives the second half of a fuse through this relay:
            // "HammerHit" brings the sparks and the sound, "FuseCompleted" the result. Without the
            // connection a fuse would stay locked after the orbs have landed.
            anvil.Require<AnimationEventRelay>().onEvent.Add(blacksmith, &BlacksmithController::OnAnimationEvent);
        });
}

Node FusePage(Forge& forge) {
    Node fuse = ui::Button("fuse", "forge/hammer", Text::Key("Blacksmith.Fuse"), Style::Primary)
                    .OnClick(forge.blacksmith, &BlacksmithController::Fuse);
    Node hint = ui::Label(Text::Key("Blacksmith.FuseHint"), Theme::Caption.Wrapped()).Id("hint");
    return ui::Panel(ui::Column({.gap = Theme::Gap}, Anvil(forge), std::move(hint), std::move(fuse)))
        .Id("fuse")
        .Height(PanelHeight);
}

// Around them.

Node Options(BlacksmithController& blacksmith) {
    // The handle is taken by reference so that Into writes to the controller's own field, where
    // BindToggles later looks for the switch.
    const auto option = [](std::string id, std::string key, Handle<Toggle>& toggle) {
        return ui::Row({.gap = Theme::Gap}, ui::Label(Text::Key(std::move(key)), Theme::PaperLabel).Grow(),
                       ui::Switch("switch").Into(toggle))
            .Id(std::move(id))
            .Grow()
            .Height(Theme::TapTarget);
    };
    return ui::Row({.gap = Theme::SectionGap},
                   option("auto-upgrade", "Blacksmith.AutoUpgrade", blacksmith.autoUpgrade),
                   option("auto-fuse", "Blacksmith.AutoFuse", blacksmith.autoFuse))
        .Id("auto")
        .Do([&blacksmith](Object& row) { blacksmith.settingsOptions.emplace_back(row); });
}

/// Scripts tell equal items apart by their place: the first of an id keeps the id, the next is "<id>-2".
void NameCells(const InventoryItemsCollection& grid) {
    // Takes the items in the bag's order and counts those that have a cell. Bag items with the ids
    // sword, axe, sword give the cells "sword", "axe" and "sword-2"; a sword without a cell is
    // skipped before the count and uses up no number. Names are given afresh on each run, so a
    // cell's name can change when an equal item before it goes.
    std::map<std::string, int> seen;
    for (const ItemPtr& item : grid.collection->items) {
        InventoryItem* cell = grid.TryGetInventoryItem(*item);
        if (!cell) continue;
        const int place = ++seen[item->id];
        cell->Owner().Require<Widget>().id = place == 1 ? item->id : item->id + "-" + std::to_string(place);
    }
}

Node Grid(Forge& forge) {
    InventoryCollection& bag = forge.rules.gameState.playerInventoryCollection;
    return ui::ItemGrid("grid", forge.rules.gameConfiguration, bag)
        .Grow()
        .Into(forge.blacksmith.blacksmithInventoryItemsCollection)
        .Do([&forge](Object& grid) {
            // The selections and the filter live on the grid's own object and share its collection
            // of cells. They are created here but not yet connected to anything; that is left to
            // Bind, which finds them through the forge. The filter also goes to the controller,
            // which has it reapplied when an item changes while something lies on the anvil.
            auto& items = grid.Require<InventoryItemsCollection>();
            items.ignoredTypes = OtherTypes();
            // Tags are checked besides the types, so an item of a listed type is still left out
            // when it carries one of these.
            items.ignoredTags = {ItemTag::InventoryIgnore, ItemTag::Currency};
            auto& selection = grid.Add<InventoryItemSelection>();
            selection.inventoryItemsCollection = items;
            forge.selection = &selection;
            auto& slots = grid.Add<MultiSlotSelection>();
            slots.inventoryItemsCollection = items;
            forge.slotSelection = &slots;
            auto& filter = grid.Add<InventoryItemsFilter>();
            filter.itemsCollection = items;
            forge.filter = &filter;
            forge.blacksmith.inventoryItemsFilter = filter;
        });
}

Node EmptyGrid(Forge& forge) {
    // Lies over the grid in the same stack and is visible from the start; the first cell that is
    // added or removed makes Bind's listener decide whether it stays.
    return ui::Column({.gap = Theme::Gap, .align = Align::Centre}, ui::Icon("icons/sword", 56),
                      ui::Label(Text::Key("Blacksmith.EmptyBag"), Theme::PaperBody.Aligned(Align::Centre)))
        .Id("empty-bag")
        .Width(360)
        .At(Anchor::Centre)
        .Into(forge.emptyBag);
}

Node Result(BlacksmithController& blacksmith, OfflineGameService& rules) {
    Node rays = ui::Icon("ui/rays", 220).At(Anchor::Centre).Setup<Image>([](Image& image) {
        image.color = Theme::Highlight.WithAlpha(0.45f);
    });
    // Five effects, all hidden at first. They are unnamed, so the step below picks them out by
    // their position in the cell.
    std::vector<Node> sparks;
    for (const char* effect : {"twinkle", "twinkle", "banner-sparkles", "banner-sparkles", "title-sparkles"})
        sparks.push_back(ui::Effect(effect).Hidden());
    Node cell =
        ui::Stack({}, std::move(rays), ui::InventoryItem("item", rules.gameConfiguration, ResultCell).Name("item"))
            .Size(ResultCell + 40)
            .Children(std::move(sparks))
            .Name("cell");
    Node stars = ui::Stars(MaxStars, 26).Id("stars").Name("stars");
    const GameConfiguration& configuration = rules.gameConfiguration;
    Node card =
        ui::Column(
            {.gap = Theme::Gap, .align = Align::Centre}, ui::Label(Text::Key("Blacksmith.Fused"), Theme::Heading),
            std::move(cell), ui::Label({}, Theme::LabelText).Id("name").Name("name"), std::move(stars),
            ui::StatList(configuration, configuration.stats, 2).Name("stats").Setup<StatList>([](StatList& list) {
                // Set on the spawned list, so that a stat the item lacks is disabled and not shown
                // empty.
                list.disableIfNotExists = true;
            }),
            ui::Button("claim", Text::Key("Blacksmith.Claim"), Style::Primary).Name("claim").Width(200))
            .Padding({Theme::SectionGap, Theme::SectionGap})
            .Width(400)
            .Background("ui/panel")
            .Name("window")
            .Aligned(Align::Centre);
    Node backdrop = Node().Name("backdrop").Background("", Theme::Backdrop);
    // The panel fills the window's area and blocks the pointer, so a press beside the card does
    // not reach what lies beneath it.
    return ui::Stack({.justify = Align::Centre}, std::move(backdrop), std::move(card))
        .Id("result")
        .At(Anchor::Fill)
        .Pointer(PointerMode::Block)
        .With<Canvas>()
        .With<Animator>("popup")
        .With<AnimationEventRelay>()
        .With<FusedEquipmentController>(std::ref(rules))
        .Do([&blacksmith](Object& panel) {
            auto& result = panel.Require<FusedEquipmentController>();
            result.canvas = panel.Require<Canvas>();
            result.animator = panel.Require<Animator>();
            result.animationEvents = panel.Require<AnimationEventRelay>();
            result.itemIcon = panel.Find("item")->Require<InventoryItem>();
            result.itemName = panel.Find("name")->Require<Label>();
            result.statList = panel.Find("stats")->Require<StatList>();
            result.starsContainer = *panel.Find("stars");
            result.stars = panel.Find("stars")->Require<StarsComponent>();
            // Dereferenced while the window is being spawned, so the blacksmith must have been
            // given its animator before that.
            result.gameAnimator = *blacksmith.gameAnimator;
            const Object& cell = *panel.Find("cell");
            // Child 0 is the rays and child 1 the item's cell, so the sparks start at 2: with five
            // of them the loop takes children 2 to 6. Another layer put before them in Result has
            // to move this start as well.
            for (std::size_t i = 2; i < cell.ChildCount(); ++i) result.sparks.emplace_back(cell.Child(i));
            // The button only closes the result. The item was already made and saved in
            // CompleteFuse, so a player who leaves without pressing it loses nothing.
            panel.Find("claim")->Require<Button>().onClick.Add(result, &FusedEquipmentController::Close);
            result.onClose.Add(blacksmith, &BlacksmithController::OnFusedEquipmentControllerClosed);
            blacksmith.fusedEquipmentController = result;
            // Last, after the parts are wired. The controller's Close reads whether this panel is
            // active to tell a shown result from a hammer still at work, so it has to start
            // inactive.
            panel.SetActive(false);
        });
}

ObjectTemplate Orb(Color color) {
    // The colour is captured by value because the template is kept in the controller and spawned
    // from at later fuses, after this call has ended.
    return ui::Stack({}, ui::Effect("twinkle"),
                     ui::Icon("forge/orb", 40).Setup<Image>([color](Image& orb) { orb.color = color; }))
        .Size(40)
        .At(Anchor::Centre)
        .Pointer(PointerMode::Ignore);
}

Node BlacksmithWindow(Forge& forge) {
    BlacksmithController& blacksmith = forge.blacksmith;
    // The order of the tabs matters beyond their looks: Bind gives behaviours to option 0 as the
    // upgrade page and to option 1 as the fuse page.
    Node pages =
        ui::TabbedPages({{ui::TabOption("upgrade-tab", Text::Key("Blacksmith.UpgradeTab")), UpgradePage(forge)},
                         {ui::TabOption("fuse-tab", Text::Key("Blacksmith.FuseTab")), FusePage(forge)}});
    Node grid = ui::Stack({}, Grid(forge), EmptyGrid(forge)).Grow().Height(280);
    // The pages get 252 + 52 = 304 in height: the panel itself and 52 more for the row of tabs
    // above it.
    Node content = ui::Column({.gap = Theme::Gap}, std::move(pages).Height(PanelHeight + 52), Options(blacksmith),
                              std::move(grid));
    // Later layers lie over earlier ones. A carried item moves above the content, the raycaster
    // covers both while a fuse runs, and the result is above the raycaster so that its button can
    // still be pressed in that time.
    Node layers = ui::Stack(
        {}, std::move(content),
        Node().At(Anchor::Fill).Name("carried").With<DragAndDropController>().Into(forge.upgrade.flightLayer),
        Node().At(Anchor::Fill).Pointer(PointerMode::Block).Hidden().Into(blacksmith.raycaster),
        Result(blacksmith, forge.rules));
    return ui::Popup(blacksmith, "forge", Text::Key("Blacksmith.Title"), std::move(layers));
}

/// The parts listen to the rules and to one another.
void Bind(Forge& forge, Object& window) {
    BlacksmithController& blacksmith = forge.blacksmith;
    UpgradeItemController& upgrade = forge.upgrade;
    InventoryItemsCollection& grid = *blacksmith.blacksmithInventoryItemsCollection;
    InventoryItemSelection& selection = *forge.selection;
    MultiSlotSelection& slotSelection = *forge.slotSelection;
    InventoryItemsFilter& filter = *forge.filter;
    // The controller sits on the layer named "carried", which the upgrade page also uses as its
    // flight layer.
    DragAndDropController& dragAndDrop = *window.GetInChildren<DragAndDropController>();
    OfflineGameService& rules = forge.rules;

    upgrade.itemSelection = selection;
    // The grid is told of items by the rules, not by the controllers, so items that come or go
    // elsewhere in the game reach it in the same way.
    rules.onItemAwarded.Add(grid, [&grid](const ItemPtr& item) { grid.OnUpdateInventoryItem(item); });
    rules.onItemRemoved.Add(grid, &InventoryItemsCollection::OnItemRemoved);

    auto& adapter = grid.Owner().Add<ItemSelectionAdapter>();
    adapter.selection = selection;
    // Both selections watch one grid; the one of the other page must keep its hands off the cells.
    grid.onInventoryItemAdded.Add(selection, [&selection](InventoryItem& cell) {
        if (selection.Enabled()) selection.OnInventoryItemAdded(cell);
    });
    grid.onInventoryItemRemoved.Add(adapter, &ItemSelectionAdapter::OnInventoryItemRemoved);
    grid.onInventoryItemRemoved.Add(selection, [&selection](InventoryItem& cell) {
        if (selection.Enabled()) selection.OnInventoryItemRemoved(cell);
    });
    // Only the loss of the selection is passed on here, as a null item; a new choice reaches the
    // upgrade page through the selection's own event below.
    adapter.onExistingItemSelected.Add(upgrade, [&upgrade](bool selected) {
        if (!selected) upgrade.OnInventoryItemSelected(nullptr);
    });
    selection.onInventoryItemSelected.Add(upgrade, &UpgradeItemController::OnInventoryItemSelected);

    // The slots registered themselves during the spawn; taken any earlier, the list would be
    // empty.
    slotSelection.slots = blacksmith.slots;
    grid.onInventoryItemAdded.Add(slotSelection, &MultiSlotSelection::OnInventoryItemAdded);
    grid.onInventoryItemRemoved.Add(slotSelection, &MultiSlotSelection::OnInventoryItemRemoved);
    auto& cells = grid.Owner().Add<InventoryItemAdapter>();
    grid.onInventoryItemAdded.Add(cells, [&cells](InventoryItem& cell) { cells.Adapt(cell); });
    // A new cell reaches the dragging by way of the adapter, and a removed one is taken out again
    // just below, so that the dragging does not go on holding a cell that has left the grid.
    cells.onAdapt.Add(dragAndDrop, &DragAndDropController::AddItem);
    grid.onInventoryItemRemoved.Add(dragAndDrop,
                                    [&dragAndDrop](InventoryItem& cell) { dragAndDrop.RemoveItem(cell.Owner()); });

    // Cells take their names for scripts, and an empty grid says what it is for.
    Object& empty = *forge.emptyBag;
    // Added after the other listeners of the grid. The captured references are to the grid and the
    // hint themselves, both part of the window, so the listener may outlive this function.
    const auto follow = [&grid, &empty](InventoryItem&) {
        NameCells(grid);
        empty.SetActive(grid.InventoryItems.empty());
    };
    grid.onInventoryItemAdded.Add(grid, follow);
    grid.onInventoryItemRemoved.Add(grid, follow);

    for (const Handle<FuseItemSlot>& slot : blacksmith.slots) {
        FuseItemSlot& each = *slot;
        dragAndDrop.droppables.emplace_back(each.Owner().Require<Droppable>());
        // An item fills one slot, however it got there.
        each.accepts = [&blacksmith, &each](const Item& item) {
            // Compares uuids, so two equal swords may lie in two slots but one sword may not. With
            // a sword in slot 1, slot 2 refuses that same sword, while slot 1 itself accepts it,
            // because a slot leaves itself out of the search.
            return std::ranges::none_of(blacksmith.slots, [&](const Handle<FuseItemSlot>& other) {
                return other.Get() != &each && other->Item() && other->Item()->uuid == item.uuid;
            });
        };
        // Filling or emptying a slot goes first to the filter, whose verdicts are passed on below
        // to the cells' looks and to the dragging. The slot selection hears of it separately,
        // together with the slot concerned, which the event itself does not carry.
        each.onItemAdded.Add(filter, &InventoryItemsFilter::MarkActive);
        each.onItemAdded.Add(slotSelection, [&slotSelection, &each](const ItemPtr& item) {
            slotSelection.OnSlotFilled(each, item);
        });
        each.onItemReset.Add(filter, &InventoryItemsFilter::ResetItem);
        each.onItemReset.Add(slotSelection,
                             [&slotSelection, &each](const ItemPtr&) { slotSelection.DeSelectItem(each); });
    }
    filter.onMarkedAsActive.Add(slotSelection, &MultiSlotSelection::MarkAsActive);
    filter.onMarkedAsDisabled.Add(slotSelection, &MultiSlotSelection::MarkAsDisabled);
    filter.onReset.Add(slotSelection, &MultiSlotSelection::OnReset);
    filter.onMarkedAsActive.Add(dragAndDrop, &DragAndDropController::MarkActive);
    filter.onMarkedAsDisabled.Add(dragAndDrop, &DragAndDropController::MarkDisabled);

    // The upgrade page takes taps on cells; the fuse page fills slots with them and lets them be carried.
    Object& tabs = *window.GetInChildren<TabMenu>()->Owner().Parent();
    const auto& options = tabs.GetInChildren<TabMenu>()->tabOptions;
    // What is listed for a tab belongs to that page. The grid's listeners above ask
    // selection.Enabled() for this reason: while the fuse page is open, added and removed cells
    // must not be handled by the upgrade page's selection.
    options.at(0)->activeBehaviours = {Handle<Component>(selection), Handle<Component>(upgrade)};
    options.at(1)->activeBehaviours = {Handle<Component>(slotSelection), Handle<Component>(dragAndDrop)};
}

}  // namespace

// The bag's screen has to exist already, since its grid is read here once. If that grid is not
// set, UpdateInventoryItem passes over it and the bag is not redrawn after the automation's work.
// The returned controller belongs to the object added under the parent.
BlacksmithController& AddBlacksmithScreens(Object& parent, OfflineGameService& rules, PlayerContext& hero,
                                           InventoryController& bag) {
    Object& object = parent.AddChild("forge");
    auto& blacksmith = object.Add<BlacksmithController>(rules);
    blacksmith.gameAnimator = object.Add<GameAnimator>();
    blacksmith.playerContext = hero;
    blacksmith.autoSettingsEnabledStage = AutoSettingsEnabledStage;
    blacksmith.bagController = bag;
    blacksmith.bagInventoryItemsCollection = bag.inventoryItemsCollection;
    const GameConfiguration& configuration = rules.gameConfiguration;
    // Fuse picks an orb by the quality's numeric value, so the templates must be added in that
    // order: the quality with the value 2 uses the third orb.
    for (const Quality quality : ValuesOf<Quality>())
        blacksmith.orbs.push_back(Orb(configuration.FindInventoryItemConfiguration(quality).color));
    blacksmith.fuseSparksEffect = ui::Effect("hammer-impact").Setup<ParticleEffect>([](ParticleEffect& effect) {
        // A new effect is spawned at each hammer blow, so it has to remove itself when it ends, or
        // they would pile up under sparksParent.
        effect.ending = ParticleEffect::Ending::Destroy;
    });

    // Gets an object of its own under the forge and shares the blacksmith's animator, which
    // therefore has to be set by now.
    auto& upgrade = object.AddChild("upgrade").Add<UpgradeItemController>(rules);
    upgrade.gameAnimator = blacksmith.gameAnimator;
    upgrade.playerContext = hero;
    upgrade.upgradeLevelEffect = ui::Effect("level-up").Setup<ParticleEffect>([](ParticleEffect& effect) {
        effect.ending = ParticleEffect::Ending::Destroy;
        effect.Owner().scale = Vec2::All(0.6f);
    });
    blacksmith.upgradeItemController = upgrade;

    Forge forge{blacksmith, upgrade, rules};
    // The spawn runs the steps that fill the forge and the controllers; Bind dereferences those
    // results and so cannot come before it.
    Object& window = object.Spawn(BlacksmithWindow(forge));
    Bind(forge, window);
    return blacksmith;
}

}  // namespace quellmor

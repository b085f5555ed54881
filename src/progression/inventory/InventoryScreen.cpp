/*
 * Builds the bag window, its filter popup and the item description popup as trees of interface
 * nodes, and connects them to the game's rules. AddInventoryScreens makes the controllers first,
 * because the nodes store handles to buttons, labels and toggles in the controllers' fields when
 * they are spawned. Bind runs last and reads handles back from the screen. From then on an award,
 * removal or upgrade goes from the rules to the grid, the info, the actions and the equipment,
 * while a new selection in the grid goes to the screen, the info and the actions.
 */
#include "progression/inventory/InventoryScreen.h"

#include "core/events/EventHubs.h"
#include "core/text/Blank.h"
#include "core/util/Collections.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/inventory/CharacterEquipments.h"
#include "progression/inventory/InventoryController.h"
#include "progression/inventory/InventoryItemActionsController.h"
#include "progression/inventory/ItemGrid.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float SlotSize = 66;
// The size of the hero in the field, whose pictures are then drawn already.
constexpr float FigureScale = 100;
constexpr float InfoCell = Theme::CellSize;
constexpr float InfoHeight = 128;

// The costume types. NormalTypes keeps them out of the filter, and the grid takes them as its
// hidden types. A new costume type belongs here too, or it would show among the gear and count as
// a normal type.
const std::vector<ItemType> ClothTypes{ItemType::ClothHelmet, ItemType::ClothBody,  ItemType::ClothSword,
                                       ItemType::ClothAxe,    ItemType::ClothBow,   ItemType::ClothWand,
                                       ItemType::ClothHammer, ItemType::ClothShield};

// One place for worn gear. The id also names the built node, slot-ring for ring, and Equipment
// finds the slot again by that name.
struct SlotKind {
    const char* id;
    const char* icon;
    std::vector<ItemType> types;
};

// The order matters: the first three make one column and the last three the other, and SetUpFilter
// takes the weapon, helmet and armour types from places 0 to 2. Axes, bows and wands stand under
// both weapon and shield, so a type alone does not settle the slot.
const SlotKind Slots[] = {
    {"weapon",
     "icons/sword",
     {ItemType::Sword, ItemType::Axe, ItemType::Hammer, ItemType::Dagger, ItemType::Bow, ItemType::Wand}},
    {"helmet", "icons/helmet", {ItemType::LightHelmet, ItemType::MediumHelmet, ItemType::HeavyHelmet}},
    {"armour", "icons/armour", {ItemType::LightArmor, ItemType::MediumArmor, ItemType::HeavyArmor}},
    // A two-handed weapon takes the shield's place as well.
    {"shield", "icons/shield", {ItemType::Shield, ItemType::Axe, ItemType::Bow, ItemType::Wand}},
    {"ring", "icons/ring", {ItemType::Ring}},
    {"necklace", "icons/amulet", {ItemType::Necklace}},
};

/// Everything but the costumes, which have a view of their own.
std::vector<ItemType> NormalTypes() {
    std::vector<ItemType> types;
    for (const ItemType type : ValuesOf<ItemType>()) {
        if (!Utils::Contains(type, ClothTypes)) types.push_back(type);
    }
    return types;
}

// What the building functions share. The Bag is a local of AddInventoryScreens and lasts only for
// the build, so a callback that runs later has to capture the controller or service it needs and
// not the Bag.
struct Bag {
    InventoryController& screen;
    InventoryItemActionsController& actions;
    FilterInventoryItemsController& filter;
    OfflineGameService& rules;
};

// Describes the nodes first; the Do callback then finds them by the names cell, default and remove
// and hands them to the EquipmentSlot, so a name and its lookup must change together. The callback
// keeps a reference to kind, which is an element of the static Slots array and so stays valid.
Node Slot(Bag& bag, const SlotKind& kind) {
    Node empty = ui::Icon(kind.icon, SlotSize * 0.55f).Name("default").Setup<Image>([](Image& icon) {
        icon.color = Theme::Muted.WithAlpha(0.35f);
    });
    Node remove =
        ui::Pressable("remove", ui::Stack({}, ui::Icon("icons/close", 14)).Size(22).Background("ui/badge"))
            .At(Anchor::TopRight, {6, 6})
            .Name("remove");
    Node cell = ui::InventoryItem("item", bag.rules.gameConfiguration, SlotSize).Name("cell");
    return ui::Stack({}, std::move(cell), std::move(empty), std::move(remove))
        .Size(SlotSize)
        .Id(kind.id)
        .Name(std::string("slot-") + kind.id)
        .Do([&kind](Object& place) {
            auto& slot = place.Add<EquipmentSlot>();
            slot.itemTypes = kind.types;
            slot.itemView = place.Find("cell")->Require<InventoryItem>();
            slot.defaultIcon = place.Find("default")->Require<Image>();
            slot.removeButton = place.Find("remove")->Require<Button>();
            // The worn item's cell shows what it is; its own tap is the remove button's.
            slot.itemView->onClick.Add(slot, [&slot] { slot.removeButton->Click(); });
            // Comes last, when the item types, the views and the button are all in place for it.
            slot.Reset();
        });
}

// The body hangs on a child object with a scale of its own, so the factor of 100 does not enlarge
// the small node that only fixes its position.
Node Figure() {
    return Node().Size(10).At(Anchor::Bottom, {0, 18}).Do([](Object& place) {
        Object& hero = place.AddChild("hero");
        hero.scale = Vec2::All(FigureScale);
        hero.Add<CharacterBody>("male");
    });
}

// Sets the hero between slots 0 to 2 and slots 3 to 5. Once the panel's children exist, the
// callback gives CharacterEquipments the body to dress, the player's collection and the six slots.
Node Equipment(Bag& bag, PlayerContext& hero) {
    const auto column = [&bag](int first) {
        return ui::Column({.gap = Theme::Gap}, Slot(bag, Slots[first]), Slot(bag, Slots[first + 1]),
                          Slot(bag, Slots[first + 2]));
    };
    Node rays = ui::Icon("ui/rays", 250).At(Anchor::Centre, {0, 10}).Setup<Image>([](Image& image) {
        image.color = Theme::Highlight.WithAlpha(0.3f);
    });
    // As tall as a column of slots: three of 66 and the two gaps between them, which is 198 plus
    // twice the gap.
    Node preview =
        ui::Stack({}, std::move(rays), ui::Icon("ui/pedestal", 0).Size(160, 52).At(Anchor::Bottom), Figure())
            .Height(3 * SlotSize + 2 * Theme::Gap)
            .Grow();
    // The service itself, so that the callback need not hold on to the Bag.
    OfflineGameService& rules = bag.rules;
    return ui::Panel(ui::Row({.gap = Theme::Gap, .padding = 4}, column(0), std::move(preview), column(3)))
        .Id("equipment")
        .With<CharacterEquipments>(std::ref(rules))
        .Do([&rules, &hero](Object& panel) {
            auto& equipment = panel.Require<CharacterEquipments>();
            equipment.preview = panel.GetInChildren<CharacterBody>();
            equipment.playerContext = hero;
            equipment.playerInventory = &rules.gameState.playerInventoryCollection;
            for (const SlotKind& kind : Slots)
                equipment.AddSlot(panel.Find(std::string("slot-") + kind.id)->Require<EquipmentSlot>());
        });
}

Node HeroStats(Bag& bag) {
    const GameConfiguration& configuration = bag.rules.gameConfiguration;
    return ui::StatList(configuration, configuration.stats, 3).Id("stats").Into(bag.screen.heroStats);
}

Node Toolbar(Bag& bag) {
    Node filter = ui::Button("filter", "icons/filter", Text::Key("Bag.Filter"), Style::Secondary)
                      .OnClick(bag.filter, &FilterInventoryItemsController::Toggle);
    // The filter sorts the gear; the costumes are a view of their own, which it leaves alone.
    const auto view = [&screen = bag.screen](bool costumes) {
        // The handle is read when the switch changes, not here. By then the button described
        // further down has been spawned and stored in it.
        screen.filterButton->SetActive(!costumes);
        if (costumes) {
            screen.ShowClothAndSelectFirst();
        } else {
            screen.HideClothAndSelectFirst();
        }
    };
    Node costumes = ui::Row({.gap = Theme::Gap}, ui::Label(Text::Key("Bag.Costumes"), Theme::PaperLabel),
                            ui::Switch("costumes").On(&Toggle::onValueChanged, bag.screen, view));
    return ui::Row({.gap = Theme::Gap}, std::move(filter).Height(Theme::TapTarget).Into(bag.screen.filterButton),
                   ui::Spacer(), std::move(costumes))
        .Id("tools");
}

// Puts the grid over the player's own collection and the selection on the same object. Bind
// dereferences both handles, so both are stored in the screen while the window is spawned.
Node Grid(Bag& bag) {
    InventoryCollection& bagItems = bag.rules.gameState.playerInventoryCollection;
    return ui::ItemGrid("grid", bag.rules.gameConfiguration, bagItems)
        .Grow()
        .Into(bag.screen.inventoryItemsCollection)
        .Do([&bag](Object& grid) {
            auto& items = grid.Require<InventoryItemsCollection>();
            items.ignoredTags = {ItemTag::InventoryIgnore, ItemTag::Currency};
            items.hiddenTypes = ClothTypes;
            // While the grid has no cells the choice is queued, and a later Refresh that finds
            // cells applies it. Costumes thus start hidden, in line with hiddenTypes, which must
            // be set before the choice is applied.
            items.ShowHiddenTypes(false);
            auto& selection = grid.Add<InventoryItemSelection>();
            selection.inventoryItemsCollection = items;
            bag.screen.inventoryItemSelection = selection;
            bag.filter.inventoryItemsCollection = items;
        });
}

/// An item's cell, name and kind beside its stats or its description.
Node ItemInfo(OfflineGameService& rules, Handle<InventoryItemInfo>& into) {
    // Used for the bag's own panel and again for the description popup. The callback finds the
    // parts by Name, so these names must match the lookups. The handle passed as into is written
    // only when the panel is spawned and must still exist then; both callers pass a member of a
    // controller.
    Node name = ui::Label({}, Theme::LabelText.Aligned(Align::Start)).Id("name").Name("name").With<LocalizedText>();
    Node type = ui::Label({}, Theme::Caption.Aligned(Align::Start)).Id("type").Name("type").With<LocalizedText>();
    const TextStyle lines = Theme::TinyLabel.Aligned(Align::Start);
    Node stats =
        ui::Row({.gap = Theme::Gap, .align = Align::Start}, ui::Label({}, lines).Id("stat-names").Name("labels"),
                ui::Label({}, lines.Aligned(Align::End)).Id("stat-values").Name("values"));
    Node description = ui::Label({}, Theme::Body.Aligned(Align::Start).Wrapped()).Id("description").Name("text");
    Node text = ui::Column({.gap = 2}, std::move(name), std::move(type), std::move(description)).Grow();
    Node cell = ui::InventoryItem("cell", rules.gameConfiguration, InfoCell)
                    .Name("cell")
                    .Setup<InventoryItem>([](InventoryItem& shown) { shown.showStackCount = true; });
    Node row =
        ui::Row({.gap = Theme::Padding, .align = Align::Start}, std::move(cell), std::move(text), std::move(stats));
    return ui::Panel(std::move(row)).Id("info").With<InventoryItemInfo>(std::ref(rules)).Do([&into](Object& panel) {
        auto& info = panel.Require<InventoryItemInfo>();
        info.inventoryItem = panel.Find("cell")->Require<InventoryItem>();
        info.nameView = panel.Find("name")->Require<LocalizedText>();
        info.typeView = panel.Find("type")->Require<LocalizedText>();
        info.statsLabels = panel.Find("labels")->Require<Label>();
        info.statsValues = panel.Find("values")->Require<Label>();
        info.description = panel.Find("text")->Require<Label>();
        info.defaultLocalizedNameKey = "Bag.NoItem";
        info.defaultLocalizedTypeKey = "Bag.NoItemHint";
        into = info;
    });
}

Node Info(Bag& bag) {
    return ItemInfo(bag.rules, bag.screen.itemInfo).Height(InfoHeight);
}

// Has the same height as the Info panel, so showing either in the other's place does not shift the
// rows around it.
Node EmptyInfo() {
    return ui::Panel(ui::Row({.gap = Theme::Padding}, ui::Icon("icons/bag", 48),
                             ui::Label(Text::Key("Bag.Empty"), Theme::Body.Aligned(Align::Start).Wrapped()).Grow()))
        .Id("no-item")
        .Height(InfoHeight);
}

/// One of the three amounts that a sale takes, of which one is always chosen.
Node BatchOption(std::string id, std::string key, std::function<void(bool)> chosen,
                 InventoryItemActionsController& actions) {
    // Each option adds its toggle to batchSellToggles when it is spawned. The handler goes through
    // that list only on a change, when all three are in it, so the first option also reaches those
    // that were added after it.
    Node option = ui::Choice(std::move(id), ui::Label(Text::Key(std::move(key)), Theme::SmallLabel)).Grow();
    return std::move(option).Height(Theme::TapTarget).Do([&actions, chosen](Object& object) {
        auto& toggle = object.Require<Toggle>();
        actions.batchSellToggles.emplace_back(toggle);
        toggle.onValueChanged.Add(actions, [&actions, &toggle, chosen](bool on) {
            // With one chosen, a tap on ten turns the toggle of one off without notice and then
            // calls SetTenBatchSellOption(true). If the others were turned off with notice, their
            // handlers would run as well and pass on a false for each.
            if (on) {
                for (const Handle<Toggle>& other : actions.batchSellToggles) {
                    if (other && other.Get() != &toggle) other->SetOnWithoutNotice(false);
                }
            }
            chosen(on);
        });
    });
}

// Builds the sale amounts and the four buttons, and leaves the handles to them in the actions
// controller as it goes. Taps come back to that same controller, so the callbacks capture it and
// not the Bag.
Node Actions(Bag& bag) {
    InventoryItemActionsController& actions = bag.actions;
    Node options =
        ui::Row({.gap = Theme::Gap}, ui::Label(Text::Key("Bag.SellAmount"), Theme::PaperLabel),
                BatchOption(
                    "one", "Bag.SellOne", [&actions](bool on) { actions.SetOneBatchSellOption(on); }, actions)
                    .Into(actions.defaultBatchSellOptionToggle),
                BatchOption(
                    "ten", "Bag.SellTen", [&actions](bool on) { actions.SetTenBatchSellOption(on); }, actions),
                BatchOption(
                    "all", "Bag.SellAll", [&actions](bool on) { actions.SetAllBatchSellOption(on); }, actions))
            .Id("amount")
            .Into(actions.batchSellOptionsContainer);
    // Into keeps a reference to the icon field inside a vector element until the node is spawned.
    // Without the reserved room the second emplace_back could move the elements and leave the
    // first reference dangling. A third currency needs a larger reserve here.
    actions.currencyIcons.reserve(2);
    Node gold =
        ui::Icon("icons/coin", 26)
            .Into(actions.currencyIcons
                      .emplace_back(InventoryItemActionsController::CurrencyIcon{.currency = GameCurrency::Gold})
                      .icon);
    Node coins = ui::Icon("icons/arena-coin", 26)
                     .Into(actions.currencyIcons
                               .emplace_back(InventoryItemActionsController::CurrencyIcon{
                                   .currency = GameCurrency::ArenaCoins})
                               .icon);
    Node price = ui::Row({.gap = 6}, ui::Label(Text::Key("Bag.Sell"), Theme::ButtonText), std::move(gold),
                         std::move(coins), ui::Label({}, Theme::ButtonText).Id("price").Into(actions.priceView));
    Node buttons = ui::Row({.gap = Theme::Gap},
                           ui::Button("sell", std::move(price), Style::Price)
                               .Grow()
                               .Into(actions.sellButton)
                               .OnClick(actions, &InventoryItemActionsController::SellItem),
                           ui::Button("use", Text::Key("Bag.Use"), Style::Secondary)
                               .Grow()
                               .Into(actions.useButton)
                               .OnClick(actions, &InventoryItemActionsController::UseItem),
                           ui::Button("equip", Text::Key("Bag.Equip"), Style::Primary)
                               .Grow()
                               .Into(actions.equipButton)
                               .OnClick(actions, [&actions] { actions.EquipItem(); }),
                           ui::Button("take-off", Text::Key("Bag.TakeOff"), Style::Secondary)
                               .Grow()
                               .Into(actions.unequipButton)
                               .OnClick(actions, &InventoryItemActionsController::UnEquipItem));
    return ui::Column({.gap = Theme::Gap}, std::move(options), std::move(buttons)).Id("actions");
}

// The last parameter is the filter's method for this one row; the switch calls it with its new
// state.
Node FilterRow(std::string id, Node label, FilterInventoryItemsController& filter,
               void (FilterInventoryItemsController::*changed)(bool)) {
    return ui::Row(
               {.gap = Theme::Gap}, std::move(label).Grow(),
               ui::Switch("switch").On(&Toggle::onValueChanged, filter, changed).Setup<Toggle>([](Toggle& toggle) {
                   // Starts on, to match the options from SetUpFilter, which begin with all the
                   // qualities and every type but the costumes. The handler is already attached at
                   // this point, so the state is set without notice; otherwise building the window
                   // would call the filter once for each row.
                   toggle.SetOnWithoutNotice(true);
               }))
        .Id(std::move(id))
        .Height(Theme::TapTarget);
}

Node KindRow(std::string id, std::string icon, FilterInventoryItemsController& filter,
             void (FilterInventoryItemsController::*changed)(bool)) {
    // The label comes first because the next line moves the id away. For weapons the text key is
    // Bag.Kind.weapons.
    Node label = ui::IconText(std::move(icon), Text::Key("Bag.Kind." + id), Theme::PaperLabel);
    return FilterRow(std::move(id), std::move(label), filter, changed);
}

Node QualityRow(Quality quality, const GameConfiguration& configuration, FilterInventoryItemsController& filter,
                void (FilterInventoryItemsController::*changed)(bool)) {
    // The name serves twice: lowercased as the row's id and unchanged in the text key. A quality
    // named Rare gives the id rare and the key Quality.Rare. The colour of the patch comes from
    // the item configuration.
    const std::string name{NameOf(quality)};
    std::string id = Utils::Lowercase(name);
    const Color color = configuration.FindInventoryItemConfiguration(quality).color;
    Node label = ui::Row({.gap = Theme::Gap}, ui::Node().Size(18).Background("ui/rounded", color),
                         ui::Label(Text::Key("Quality." + name), Theme::PaperLabel));
    return FilterRow(std::move(id), std::move(label), filter, changed);
}

// Ties each row to a method of its own in the filter. A further kind therefore needs a row here, a
// method for its switch and its list of types in SetUpFilter.
Node FilterWindow(FilterInventoryItemsController& filter, const GameConfiguration& configuration) {
    using F = FilterInventoryItemsController;
    Node kinds = ui::Column({}, KindRow("weapons", "icons/sword", filter, &F::OnFilterWeaponValueChanged),
                            KindRow("helmets", "icons/helmet", filter, &F::OnFilterHelmetValueChanged),
                            KindRow("armour", "icons/armour", filter, &F::OnFilterArmorValueChanged),
                            KindRow("rings", "icons/ring", filter, &F::OnFilterRingValueChanged),
                            KindRow("necklaces", "icons/amulet", filter, &F::OnFilterNecklaceValueChanged));
    Node qualities =
        ui::Grid({.gap = Theme::Gap, .columns = 2},
                 QualityRow(Quality::Common, configuration, filter, &F::OnFilterCommonQualityValueChanged),
                 QualityRow(Quality::Uncommon, configuration, filter, &F::OnFilterUnCommonQualityValueChanged),
                 QualityRow(Quality::Rare, configuration, filter, &F::OnFilterRareQualityValueChanged),
                 QualityRow(Quality::Epic, configuration, filter, &F::OnFilterEpicQualityValueChanged),
                 QualityRow(Quality::Legendary, configuration, filter, &F::OnFilterLegendaryQualityValueChanged),
                 QualityRow(Quality::None, configuration, filter, &F::OnFilterNoneQualityValueChanged));
    Node content = ui::Column({.gap = Theme::Padding}, ui::PaperSection(Text::Key("Bag.Kinds")), std::move(kinds),
                              ui::PaperSection(Text::Key("Bag.Qualities")), std::move(qualities));
    return ui::Popup(filter, "filter", Text::Key("Bag.Filter"), std::move(content));
}

// C++ does not fix the order in which these arguments are evaluated, so no builder may count on
// another having run before it. Links between the parts are left to Bind. The empty panel and the
// info panel are neighbours, so whichever shows lies between the grid and the actions.
Node BagWindow(Bag& bag, PlayerContext& hero) {
    Node content = ui::Column({.gap = Theme::Gap}, Equipment(bag, hero), HeroStats(bag), Toolbar(bag), Grid(bag),
                              EmptyInfo().Into(bag.screen.emptyInfo), Info(bag), Actions(bag))
                       .Into(bag.screen.content);
    return ui::Popup(bag.screen, "bag", Text::Key("Bag.Title"), std::move(content));
}

// Gives the filter its lists of types by kind and a first choice that leaves out nothing but the
// costumes. The places in Slots are fixed numbers here, so reordering that table would put the
// wrong types behind a switch.
void SetUpFilter(FilterInventoryItemsController& filter) {
    filter.weaponTypes = Slots[0].types;
    filter.helmetTypes = Slots[1].types;
    filter.armorTypes = Slots[2].types;
    filter.ringTypes = {ItemType::Ring};
    filter.necklaceTypes = {ItemType::Necklace};
    // Held in a local so that begin and end come from one and the same range, even if ValuesOf
    // returns a fresh one at each call.
    const auto qualities = ValuesOf<Quality>();
    filter.filterOptions = {.types = NormalTypes(), .qualities = {qualities.begin(), qualities.end()}};
}

/// The bag's parts listen to the rules and to one another.
void Bind(InventoryController& screen, CharacterEquipments& equipment, InventoryItemActionsController& actions,
          FilterInventoryItemsController& filter, OfflineGameService& rules) {
    // The handles are dereferenced at once, so the window has to be spawned before Bind is called.
    // These references name the components themselves and not locals of Bind, which is why the
    // callbacks below can go on using them after it returns.
    InventoryItemsCollection& grid = *screen.inventoryItemsCollection;
    InventoryItemSelection& selection = *screen.inventoryItemSelection;
    InventoryItemInfo& info = *screen.itemInfo;
    auto& adapter = grid.Owner().Add<ItemSelectionAdapter>();
    adapter.selection = selection;

    // The grid listens ahead of the info and the equipment, so its cells are up to date when those
    // react. No index is passed, so a stack that only grew keeps its place.
    rules.onItemAwarded.Add(grid, [&grid](const ItemPtr& item) { grid.OnUpdateInventoryItem(item); });
    rules.onItemAwarded.Add(screen, &InventoryController::OnAwardItem);
    rules.onItemRemoved.Add(grid, &InventoryItemsCollection::OnItemRemoved);
    // The info and the actions follow what happens to the selected stack, by whoever's hand.
    const auto follow = [&selection, &info, &actions](const std::string& uuid) {
        // Compares uuids and not pointers, because a removed part shares the uuid of the stack
        // that stays behind but may be a different object. With no selection, or an empty cell
        // selected, nothing is redrawn.
        InventoryItem* selected = selection.selected.Get();
        if (!selected || !selected->Item() || selected->Item()->uuid != uuid) return;
        info.UpdateView();
        actions.UpdateItemActions(selected);
    };
    const auto arrivedOrLeft = [follow, &screen](const ItemPtr& item) {
        follow(item->uuid);
        // Only a worn item touches the hero's stats; a stack that merely enters or leaves the bag
        // does not.
        if (item->HasTag(ItemTag::Equipped)) screen.UpdateHeroStats();
    };
    rules.onItemAwarded.Add(info, arrivedOrLeft);
    rules.onItemRemoved.Add(info, arrivedOrLeft);
    rules.onItemUpgraded.Add(info, [follow, &grid, &screen](const Item& item) {
        // Null for an item that has no cell, such as one of an ignored type. The stats are still
        // refreshed below.
        if (InventoryItem* cell = grid.TryGetInventoryItem(item)) cell->UpdateView();
        follow(item.uuid);
        screen.UpdateHeroStats();
    });
    rules.onItemAwarded.Add(equipment, &CharacterEquipments::OnItemAwarded);
    rules.onItemRemoved.Add(equipment, &CharacterEquipments::OnItemRemoved);
    rules.onItemUpgraded.Add(equipment, &CharacterEquipments::OnItemUpgraded);
    grid.onInventoryItemAdded.Add(selection, &InventoryItemSelection::OnInventoryItemAdded);
    // The adapter hears of a removed selection before the selection moves on.
    grid.onInventoryItemRemoved.Add(adapter, &ItemSelectionAdapter::OnInventoryItemRemoved);
    grid.onInventoryItemRemoved.Add(selection, &InventoryItemSelection::OnInventoryItemRemoved);
    // Reached with false when the selected cell is being removed. Since the adapter is called
    // before the selection, the screen and the actions are emptied first and a newly chosen cell
    // can fill them again. In the other order the adapter would compare the removed cell with the
    // new choice and stay silent.
    adapter.onExistingItemSelected.Add(screen, [&screen, &actions](bool selected) {
        if (selected) return;
        screen.OnInventoryItemSelected(nullptr);
        actions.UpdateItemActions(nullptr);
    });
    // The three listeners receive the same cell, or null when no cell is left to select, and so
    // must cope with null.
    selection.onInventoryItemSelected.Add(screen, &InventoryController::OnInventoryItemSelected);
    selection.onInventoryItemSelected.Add(info, [&info](InventoryItem* cell) { info.UpdateItemInfo(cell); });
    selection.onInventoryItemSelected.Add(actions, &InventoryItemActionsController::UpdateItemActions);
    filter.onFiltered.Add(selection, &InventoryItemSelection::KeepVisible);
    // Tells the screen the present selection once more on opening, null if there is none. This is
    // an assignment, so setting onOpened elsewhere would replace it.
    screen.onOpened = [&screen] { screen.OnInventoryItemSelected(screen.inventoryItemSelection->selected.Get()); };

    // Whatever is put on or taken off shows at once: on the figures, in the cells, the actions and the stats.
    auto& handler = EquipmentEventsHandler::Instance(screen);
    const auto putOnOrTakenOff = [&screen, &grid, &selection, &actions](const ItemPtr& item) {
        // Looks for the cell whether or not it is selected, since a worn item's cell changes its
        // look too.
        if (InventoryItem* cell = grid.TryGetInventoryItem(*item)) cell->UpdateView();
        // Unlike follow, this compares item pointers, so the actions and the info change only if
        // the selected cell holds the very item that was put on or taken off.
        if (selection.selected && selection.selected->Item() == item) {
            actions.UpdateItemActions(selection.selected.Get());
            screen.itemInfo->UpdateView();
        }
        // The screen's own stats come before the event, so whoever hears it finds the bag already
        // up to date.
        screen.UpdateHeroStats();
        HeroStatsEventsListener::Instance(screen).onHeroStatsChanged.Raise();
    };
    // The equipment is registered ahead of the screen for both events, so the slots take in the
    // change before the actions and the stats are redone.
    handler.onItemEquipped.Add(equipment, &CharacterEquipments::OnItemEquipped);
    handler.onItemEquipped.Add(screen, putOnOrTakenOff);
    handler.onItemUnEquipped.Add(equipment, &CharacterEquipments::OnItemUnEquipped);
    handler.onItemUnEquipped.Add(screen, putOnOrTakenOff);

    auto& purchases = ShopEventsListener::Instance(screen);
    purchases.onItemPurchased.Add(screen, &InventoryController::OnGameItemPurchased);
    purchases.onItemsPurchased.Add(screen, &InventoryController::OnGameItemsPurchased);
}

}  // namespace

// Puts the bag, its filter and the item description on three child objects of the parent and
// returns the bag's controller. The order of the steps counts: controllers, then windows, then
// Bind.
InventoryController& AddInventoryScreens(Object& parent, OfflineGameService& rules, PlayerContext& hero) {
    Object& object = parent.AddChild("bag");
    // On the object before any other component, and so there when Bind asks for the handler
    // through the screen.
    object.Add<EquipmentEventsHandler>(rules);
    auto& screen = object.Add<InventoryController>(rules);
    screen.gameInventoryCollection = &rules.gameConfiguration.gameInventoryCollection;
    screen.gameAnimator = object.Add<GameAnimator>();
    auto& actions = object.Add<InventoryItemActionsController>(rules);
    actions.ignoreActionForTypes = {ItemType::Currency, ItemType::CurrencyGold, ItemType::CurrencyGems,
                                    ItemType::CurrencyArenaCoins, ItemType::CurrencyEmblemPoints};

    auto& filter = parent.AddChild("bag filter").Add<FilterInventoryItemsController>();
    // The options are filled in before the filter's window is built, whose switches all start on
    // to agree with them.
    SetUpFilter(filter);
    Bag bag{screen, actions, filter, rules};
    // Spawning runs the Into and Do steps, which fill the screen's and the actions' handles and
    // give the filter its grid. They still refer to the Bag, which is alive until this function
    // returns.
    Object& window = object.Spawn(BagWindow(bag, hero));
    filter.Owner().Spawn(FilterWindow(filter, rules.gameConfiguration));
    screen.filter = filter;

    // This popup has an info panel and a controller of its own, so it can show an item without
    // touching the bag's selection.
    auto& description = parent.AddChild("item description").Add<ItemDescriptionController>();
    description.Owner().Spawn(ui::Popup(description, "item", Text::Key("Bag.ItemInfo"),
                                        ItemInfo(rules, description.itemInfo).Width(Theme::PopupWidth - 60)));
    // The equipment has no handle in the screen, so it is looked up among the children of the
    // spawned window.
    Bind(screen, *window.GetInChildren<CharacterEquipments>(), actions, filter, rules);
    return screen;
}

}  // namespace quellmor

/*
 * Builds the soul window as a tree of nodes and wires the finished objects into a SoulController.
 * Small builder functions each return one section, and SoulWindow stacks them into a popup. While
 * the tree is being described nothing exists yet. Spawning it fills the controller's handles
 * through Into and runs the Do callbacks, which add components and look up children by name.
 * AddSoulScreens is the way in: it creates the controller first, because each builder that binds
 * something holds a reference to it, and spawns the window last.
 */
#include "progression/soul/SoulScreen.h"

#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/tween/Shortcuts.h"
#include "progression/dragdrop/Movement.h"
#include "progression/inventory/EquipmentEventsHandler.h"
#include "progression/knowledge/KnowledgeScreens.h"
#include "progression/knowledge/KnowledgeSlotComponent.h"
#include "progression/soul/CharacterSoulShortInfoController.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

// Catalogue ids of the two fed items. Action looks them up with GetTemplate, so they have to match
// entries of the game's inventory collection.
constexpr const char* EnhancementItem = "SoulSpark";
constexpr const char* EvolutionItem = "SoulCrystal";
/// One orb for each tier, and one for the soul past the last.
constexpr int Orbs = 6;
// Each slot takes the tag Slot_0 plus its index, so ItemTag needs consecutive values from Slot_0
// up to Slot_0 + 5. Raising this number needs more tags as well.
constexpr int Slots = 6;
constexpr float ActionCell = 72;
constexpr float SlotSize = 68;
constexpr Color SoulGlow = Color::Rgb(0x7DF3FF);
constexpr Color Gain = Color::Rgb(0x93E64E);
constexpr TextStyle GainText = Theme::SmallLabel.Colored(Gain);
constexpr float GainFlightSeconds = 0.35f;

// Adds the orbs in tier order, since the callback collects them by child position: child 0 becomes
// soulOrbs[0], child 5 the orb past the last tier. Another child placed among them would shift the
// tiers.
Node OrbView(SoulController& soul, const GameConfiguration& configuration, const SoulData& data) {
    Node orbs = Node().Size(0).At(Anchor::Centre, {0, 10});
    for (int tier = 0; tier < Orbs; ++tier) {
        orbs =
            std::move(orbs).Child(ui::Effect(fmt::format("soul-orb-{}", tier)).Name(fmt::format("orb-{}", tier)));
    }
    return std::move(orbs).Do([&soul, &configuration, &data](Object& place) {
        auto& view = place.Add<CharacterSoulShortInfoController>(configuration, data);
        for (std::size_t tier = 0; tier < place.ChildCount(); ++tier) view.soulOrbs.emplace_back(place.Child(tier));
        // The window switches its own orb once the stars of an evolution have burst.
        soul.soulInfo = view;
    });
}

// The layers run from back to front: rays, orbs, aura, figure, then the tier's name and the stars.
// The first four share one centre, so a change to the offset of 10 has to be made in all of them.
Node Portrait(SoulController& soul, const GameConfiguration& configuration, const SoulData& data) {
    Node rays = ui::Icon("ui/rays", 300).At(Anchor::Centre, {0, 10}).Setup<Image>([](Image& image) {
        image.color = SoulGlow.WithAlpha(0.3f);
    });
    // Second of the two effects; the bar's glow is the first. Both start hidden.
    Node aura = ui::Effect("soul-aura").At(Anchor::Centre, {0, 10}).Into(soul.effects[1]).Hidden();
    Node figure = ui::Icon("title/soul", 132).Name("soul").At(Anchor::Centre, {0, 10}).Into(soul.soulTarget);
    // The 1 is only the text's starting argument; levelView is bound so that the controller can
    // write the real tier.
    Node tier = ui::Label(Text::Key("Soul.Tier", {1}), Theme::ButtonText.Colored(Theme::Highlight))
                    .Id("tier")
                    .At(Anchor::Top, {0, -2})
                    .Into(soul.levelView);
    // One star for each level of a tier, so the row follows the configuration.
    Node stars = ui::Stars(configuration.soulConfiguration.maxLevelsPerTier, 28)
                     .Id("stars")
                     .At(Anchor::Bottom, {0, 2})
                     .Into(soul.starsComponent);
    return ui::Panel(ui::Stack({}, std::move(rays), OrbView(soul, configuration, data), std::move(aura),
                               std::move(figure), std::move(tier), std::move(stars))
                         .Height(196));
}

// The bar and the last-tier label lie in the same stack at the same height of 30, so swapping one
// for the other does not move the sections below. levelBar is bound to the inner stack, not to the
// meter, so hiding it takes the glow along.
Node LevelBar(SoulController& soul) {
    Node bar = ui::Stack({}, ui::Meter("bar", 30).Into(soul.levelSlider).Setup<Label>([&soul](Label& caption) {
                   soul.tierExperienceView = caption;
               }),
                         ui::Effect("soul-bar-glow").Into(soul.effects[0]).Hidden())
                   .Into(soul.levelBar);
    Node top = ui::Label(Text::Key("Soul.MaxTier"), Theme::LabelText.Colored(Theme::Highlight))
                   .Id("max-tier")
                   .Height(30)
                   .Into(soul.maxTierView)
                   .Hidden();
    return ui::Stack({}, std::move(bar), std::move(top));
}

/// A stat of the soul, with what each level adds to it.
Node StatRowNode() {
    // The names given to the nodes here are the keys of the Find calls below, whose results are
    // used unchecked. Rename a node and its lookup together.
    const TextStyle name = Theme::TinyLabel.Aligned(Align::Start);
    return ui::Row(
               {.gap = 6, .padding = {Theme::Gap, 0}}, ui::Icon("", 22).Name("icon"),
               ui::Label(Text::Key(""), name).Name("label").Grow(),
               ui::Label({}, Theme::SmallLabel.Aligned(Align::End)).Id("value").Name("value"),
               ui::Label({}, Theme::SmallLabel.Colored(Gain).Aligned(Align::End)).Id("gain").Name("gain").Width(64))
        .Height(30)
        .Background("ui/pill", Theme::Night)
        .Do([](Object& row) {
            auto& stat = row.Add<DeltaStatItemComponent>();
            stat.icon = row.Find("icon")->Require<Image>();
            stat.label = row.Find("label")->Require<Label>();
            stat.value = row.Find("value")->Require<Label>();
            stat.deltaStatView = row.Find("gain")->Require<Label>();
        });
}

/// The soul's stat types, in the order of the hero's.
std::vector<StatType> SoulStatTypes(const GameConfiguration& configuration) {
    // Walks the hero's stats rather than the soul's two lists, which gives the order and keeps a
    // type found in both lists from appearing twice. With hero stats A, B, C, base stats C and
    // per-level stats A and C, the result is A, C. A soul stat that the hero's list lacks gets no
    // row.
    std::vector<StatType> types;
    for (const StatType type : configuration.stats) {
        const auto has = [type](const ItemStats& stats) {
            return std::ranges::find(stats, type, &ItemStat::type) != stats.end();
        };
        if (has(configuration.soulBaseStats) || has(configuration.soulStatsIncreasePerLevel)) types.push_back(type);
    }
    return types;
}

/// At a level-up a copy of each gain flies into its stat, and the gain grows back in its place.
MovementStarter& GainFlights(Object& rows, const StatsDeltaList& gains) {
    // Reads the rows out of gains, so the list has to be filled before this is called. Each gain
    // label gets its own scale and movement, while one animator and one starter on the column
    // serve them all.
    auto& animator = rows.Add<GameAnimator>();
    auto& starter = rows.Add<MovementStarter>();
    starter.movementDuration = GainFlightSeconds;
    starter.scaleDuration = Utils::QuickMotion;
    starter.disableOnComplete = true;
    for (const Handle<DeltaStatItemComponent>& row : gains.deltaStatComponents) {
        Object& gain = row->deltaStatView->Owner();
        auto& regrow = gain.Add<Scale>();
        regrow.gameAnimator = animator;
        auto& entry = gain.Add<MovementStarterEntry>();
        // The gain itself stays where it is: a flight of no length never starts.
        entry.movement = gain.Add<Movement>();
        entry.scale = regrow;
        // Runs for each flying copy, not now: it reads the label's text at that moment, so the
        // copy shows the gain of the current level-up. The flight ends at the value label of the
        // same row.
        entry.copy = [text = Handle<Label>(*row->deltaStatView),
                      target = Handle<Object>(row->value->Owner())](Object& flying) {
            ui::Label(Text::Literal(text->Text()), GainText).At(Anchor::Centre)(flying);
            auto& movement = flying.Add<Movement>();
            movement.target = target;
            // Set on the copy alone, since the row's own gain label has to stay for the next
            // level-up.
            movement.destroyOnComplete = true;
            flying.Add<MovementStarterEntry>().movement = movement;
        };
        starter.entries.emplace_back(entry);
    }
    // Left disabled, so that building the window starts no flight.
    starter.SetEnabled(false);
    return starter;
}

// The column object carries both lists and the flight starter, and the rows are its children.
Node Stats(SoulController& soul, const GameConfiguration& configuration) {
    Node heading = ui::Row({.gap = Theme::Gap}, ui::PaperSection(Text::Key("Soul.Stats")).Grow(),
                           ui::Label(Text::Key("Soul.PerLevel"), Theme::Caption.Colored(Theme::MutedOnPaper)));
    Node rows = ui::Column({.gap = 6}).Id("stats").Do([&soul, &configuration](Object& column) {
        auto& list = column.Add<StatList>(configuration);
        list.container = column;
        // Container and row template are set ahead of the loop, as the rows are created from them.
        list.rowTemplate = StatRowNode();
        auto& gains = column.Add<StatsDeltaList>();
        for (const StatType type : SoulStatTypes(configuration)) {
            auto& row = list.CreateComponent(configuration.FindStatDefinition(type));
            list.components.emplace_back(row);
            // Every row is built by StatRowNode, which adds a DeltaStatItemComponent; a template
            // without one would make this cast throw std::bad_cast. Both lists get the same row at
            // the same index.
            gains.deltaStatComponents.emplace_back(dynamic_cast<DeltaStatItemComponent&>(row));
        }
        soul.statList = list;
        soul.statsDeltaList = gains;
        soul.statsMovementStarterAnimation = GainFlights(column, gains);
    });
    return ui::Column({.gap = Theme::Gap}, std::move(heading), std::move(rows));
}

/// The item that an action feeds to the soul, what it does, and the button.
Node Action(SoulController& soul, const OfflineGameService& rules, int index) {
    // Index 0 is enhance and any other is evolve. The same index picks the entry in
    // inventoryItems, actionButtons and actionRows, whose at() throws for anything above 1.
    const bool enhance = index == 0;
    const std::string itemId = enhance ? EnhancementItem : EvolutionItem;
    Node cell =
        ui::InventoryItem(enhance ? "spark" : "crystal", rules.gameConfiguration, ActionCell, ui::CellFigure::Count)
            .Into(soul.inventoryItems.at(index))
            .Do([&rules, itemId](Object& object) {
                // The callback runs after this function has returned, so it holds its own copy of
                // the id. The rules are held by reference and have to outlive the window's
                // construction.
                auto& item = object.Require<InventoryItem>();
                item.SetItem(Item::Of(rules.gameConfiguration.gameInventoryCollection.GetTemplate(itemId)));
                item.count->SetEnabled(true);
            });
    Text hint = enhance ? Text::Key("Soul.EnhanceHint",
                                    {rules.gameConfiguration.soulConfiguration.enhancementItemExperience})
                        : Text::Key("Soul.EvolveHint");
    Node button = ui::Button(enhance ? "enhance" : "evolve", Text::Key(enhance ? "Soul.Enhance" : "Soul.Evolve"),
                             enhance ? Style::Primary : Style::Price)
                      .Width(148)
                      .Into(soul.actionButtons.at(index));
    Node text = ui::Label(std::move(hint), Theme::PaperBody.Aligned(Align::Start)).Id("hint").Grow();
    // Only the enhance hint is bound, because its text changes with the sparks owned; the evolve
    // hint stays as built.
    if (enhance) text = std::move(text).Into(soul.enhanceHint);
    return ui::Well(ui::Row({.gap = Theme::Padding}, std::move(cell), std::move(text), std::move(button)))
        .Into(soul.actionRows.at(index));
}

// One index drives the whole slot: index 2 gives the id slot-2, the tag Slot_0 + 2 and a lock that
// names tier 3, the first tier at which the slot is open.
Node Slot(SoulController& soul, const GameConfiguration& configuration, int index) {
    Node empty = ui::Pressable("empty", ui::Stack({}, ui::Icon("icons/scroll", 40).Setup<Image>([](Image& image) {
                                            image.color.a = 0.3f;
                                        }))
                                            .Size(SlotSize)
                                            .Background("ui/slot"))
                     .Name("background");
    Node scroll = ui::InventoryItem("scroll", configuration, SlotSize).Name("scroll").Hidden();
    // The picture is 28 wide, but the pressable area around it is a full tap target. The offset
    // lets it hang over the slot's corner; the remove button is built likewise at the opposite
    // one.
    Node add =
        ui::Pressable(
            "add", ui::Stack({}, ui::Stack({}, ui::Icon("icons/plus", 16)).Size(28).Background("ui/button-primary"))
                       .Size(Theme::TapTarget))
            .Name("add")
            .At(Anchor::BottomLeft, {-14, -14});
    Node remove =
        ui::Pressable("remove",
                      ui::Stack({}, ui::Stack({}, ui::Icon("icons/close", 16)).Size(26).Background("ui/badge"))
                          .Size(Theme::TapTarget))
            .Name("remove")
            .At(Anchor::TopRight, {14, 14})
            .Hidden();
    // Fills the slot and blocks the pointer, so a tap on a locked slot does not reach the empty
    // button beneath it and open the picker.
    Node lock = ui::Stack({}, ui::Column({.gap = 0, .align = Align::Centre}, ui::Icon("icons/lock", 30),
                                         ui::Label(Text::Key("Soul.SlotTier", {index + 1}), Theme::TinyLabel)))
                    .Id("lock")
                    .Name("lock")
                    .At(Anchor::Fill)
                    .Background("ui/rounded", Theme::Ink.WithAlpha(0.6f))
                    .Pointer(PointerMode::Block)
                    .Hidden();
    return ui::Stack({}, std::move(empty), std::move(scroll), std::move(lock), std::move(add), std::move(remove))
        .Size(SlotSize)
        .Id(fmt::format("slot-{}", index))
        .Do([&soul, index](Object& place) {
            auto& slot = place.Add<KnowledgeSlotComponent>();
            slot.slotTag = static_cast<ItemTag>(static_cast<int>(ItemTag::Slot_0) + index);
            slot.inventoryItem = place.Find("scroll")->Require<InventoryItem>();
            slot.background = *place.Find("background");
            slot.addButton = place.Find("add")->Require<Button>();
            slot.removeButton = place.Find("remove")->Require<Button>();
            slot.lockObject = *place.Find("lock");
            // An empty slot opens the picker wherever it is tapped.
            place.Find("background")->Require<Button>().onClick.Add(slot, [&soul, &slot] {
                soul.OnKnowledgeSlotClicked(slot);
            });
            // Slots are added in index order, so a component's position in this list matches its
            // tag's offset from Slot_0.
            soul.knowledgeSlotComponents.emplace_back(slot);
        });
}

Node Knowledge(SoulController& soul, const GameConfiguration& configuration) {
    Node slots = ui::Row({.gap = Theme::Gap, .justify = Align::Centre});
    for (int index = 0; index < Slots; ++index) slots = std::move(slots).Child(Slot(soul, configuration, index));
    return ui::Column(
        {.gap = Theme::Gap}, ui::PaperSection(Text::Key("Soul.Knowledge")), std::move(slots),
        ui::Label(Text::Key("Soul.SlotsHint"), Theme::PaperBody.Sized(13).Colored(Theme::MutedOnPaper)));
}

/// The flights and bursts are drawn over the whole window.
Node Overlay(SoulController& soul) {
    // Template for a single burst, hidden until it is taken from the pool.
    Node burst = Node().Size(0).At(Anchor::Centre).Hidden().Do([&soul](Object& object) {
        auto& effect = object.Add<ParticleEffect>("soul-star-burst", ParticleEffect::Ending::Deactivate);
        effect.unit = 1;
        effect.onStopped.Add(soul, [&soul, &object] {
            // The controller hears of the end before the burst goes back. Release looks for the
            // pool on the direct parent, so bursts have to stay children of the pool's object
            // while they play.
            soul.OnStarExplosionCompleted();
            object.Parent()->Require<SceneObjectPool>().Release(object);
        });
    });
    Node pool = Node().At(Anchor::Fill).Name("bursts").Do([&soul, burst = std::move(burst)](Object& object) {
        auto& pool = object.Add<SceneObjectPool>();
        // The lambda is not mutable, so its captured node is const and this copies the template
        // rather than moving it out.
        pool.viewTemplate = burst;
        pool.maxPoolSize = Orbs;
        soul.starVelocityAnimationPool = pool;
    });
    return ui::Stack({}, Node().Name("flights").At(Anchor::Fill).Into(soul.effectsContainer), std::move(pool))
        .At(Anchor::Fill);
}

// The overlay is appended after the sections, which puts it on top of them. It fills the content,
// so flights can cross from an action's cell to the orb.
Node SoulWindow(SoulController& soul, const OfflineGameService& rules) {
    const GameConfiguration& configuration = rules.gameConfiguration;
    Node content = ui::Column({.gap = Theme::Padding}, Portrait(soul, configuration, rules.gameState.soulData),
                              LevelBar(soul), Stats(soul, configuration), Action(soul, rules, 0),
                              Action(soul, rules, 1), Knowledge(soul, configuration))
                       .Child(Overlay(soul));
    return ui::Popup(soul, "soul", Text::Key("Soul.Title"), std::move(content));
}

// A point of no size that carries the trail and the icon together. The icon's path is written out
// here, so changing EnhancementItem does not change the picture.
Node Flight() {
    return Node()
        .Size(0)
        .At(Anchor::Centre)
        .Child(ui::Effect("soul-spark-flight"))
        .Child(ui::Icon("items/SoulSpark", 36));
}

}  // namespace

// Adds the equipment handler only when the scene has none, so a scene where another screen already
// added it keeps a single one.
SoulController& AddSoulScreens(Object& parent, OfflineGameService& rules) {
    Scene& scene = parent.GetScene();
    if (!scene.Find<EquipmentEventsHandler>()) parent.AddChild("equipment").Add<EquipmentEventsHandler>(rules);

    auto& soul = parent.AddChild("soul").Add<SoulController>(rules);
    soul.gameAnimator = soul.Owner().Add<GameAnimator>();
    soul.enhanceEffectTemplate = Flight();
    // The knowledge windows are made before the soul window is spawned, so knowledgeSlotComponents
    // is still empty during this call.
    KnowledgeWindows knowledge = AddKnowledgeScreens(parent, rules, soul);
    soul.knowledgeItemsCollectionController = knowledge.picker;
    soul.knowledgeUpgradeController = knowledge.upgrade;
    soul.Owner().Spawn(SoulWindow(soul, rules));
    // The listener keeps a reference to the rules, which therefore have to live as long as the
    // controller can raise the event.
    soul.onEvolutionNotAllowed.Add(
        soul, [&rules] { rules.PublishError(rules.localization.GetLocalized("Soul.NotEnoughCrystals")); });
    return soul;
}

}  // namespace quellmor

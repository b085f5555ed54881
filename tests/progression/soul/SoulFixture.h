/*
 * Builds the soul window and its knowledge windows from a configuration small enough to work out
 * by hand. The constructor fills the configuration, texts and item catalogue, spawns the screens,
 * and then runs until the first save has gone out, so a test starts with no save pending. Tests
 * put items in the bag, open the window and read the result through accessors that all go through
 * the one soul handle.
 */
#pragma once

#include "presentation/ScreenTest.h"
#include "progression/knowledge/KnowledgeItemsCollectionController.h"
#include "progression/knowledge/KnowledgeSlotComponent.h"
#include "progression/knowledge/KnowledgeUpgradeController.h"
#include "progression/soul/SoulScreen.h"

namespace quellmor {

/// The soul window and its knowledge windows over a small soul: three levels a tier, levels of 100 and then 200
/// experience, 50 experience a spark.
class SoulFixture : public ScreenTest {
protected:
    SoulFixture() {
        using enum StatType;
        // The first tier takes 3 x 100 = 300 experience and 60 evolution items, the second 3 x 200
        // = 600 and 10, so the soul is complete at 900. Tests count on these sums; a change here
        // shifts the levels they expect.
        configuration.soulConfiguration = {.enhancementItemExperience = 50,
                                           .maxLevelsPerTier = 3,
                                           .evolutionItemsPerTier = {60, 10},
                                           .tierExperiencePerLevelList = {100, 200},
                                           .knowledgeMaxLevel = 10,
                                           .knowledgeExpPerLevel = {100, 100, 100, 100, 100, 100},
                                           .knowledgeExperiencePerItem = {0, 10, 25, 60, 150, 400},
                                           .knowledgeExperienceMultipliers = {1, 2.5f, 2, 2, 2, 2}};
        configuration.soulBaseStats = {{Attack, 10}};
        configuration.soulStatsIncreasePerLevel = {{Attack, 2}, {Health, 5}};
        configuration.stats = {Attack, Defense, Health};
        for (const Quality quality : ValuesOf<Quality>())
            configuration.inventoryItemSettings.push_back({quality, "ui/cell-common"});
        for (StatDefinition& definition : configuration.statDefinitions) definition.localizedKey = "Stat";
        AddText("Stat", "Stat");
        AddText("Effects.Rage", "Rage {2}%");
        Items& catalogue = configuration.gameInventoryCollection.items;
        using enum ItemTag;
        catalogue.push_back(Item::Of({.id = "SoulSpark", .itemType = ItemType::Rest, .tags = {Stackable}}));
        catalogue.push_back(Item::Of({.id = "SoulCrystal", .itemType = ItemType::Rest, .tags = {Stackable}}));
        catalogue.push_back(Item::Of({.id = "Page",
                                      .itemType = ItemType::KnowledgeExperience,
                                      .tags = {KnowledgeExperience, Stackable},
                                      .quality = Quality::Common}));
        Root().Spawn([this](Object& object) { soul = AddSoulScreens(object, Rules()); });
        // The save that the start asked for goes out.
        Run(Rules().saveStateIntervalSec + 0.1);
    }

    SoulController& Soul() const { return *soul; }
    KnowledgeItemsCollectionController& Picker() const { return *soul->knowledgeItemsCollectionController; }
    KnowledgeUpgradeController& Study() const { return *soul->knowledgeUpgradeController; }
    KnowledgeSlotComponent& Slot(std::size_t index) const { return *soul->knowledgeSlotComponents.at(index); }

    void OpenSoul() {
        Soul().Open();
        Run(1);
    }

    /// A stack of its own, beside any other of its kind.
    ItemPtr Stack(std::string_view id, int count) {
        // The stack goes straight into the list: nothing is merged and onItemAwarded is not
        // raised. Stack items before OpenSoul, so that the window reads them as it opens.
        ItemPtr stack = NewItem(id, count);
        Bag().items.push_back(stack);
        return stack;
    }

    /// A scroll in the bag, with its effect.
    ItemPtr GiveScroll() {
        ItemPtr scroll = NewItem("Scroll");
        // The effect is set before the event below is raised, so listeners get the finished
        // scroll. Both lists must already hold an entry, as front() on an empty one is undefined.
        scroll->itemEffect = {configuration.itemEffectDefinitions.front(),
                              configuration.itemEffectDataList.front()};
        Bag().items.push_back(scroll);
        Rules().onItemAwarded.Raise(scroll);
        return scroll;
    }

    /// Chooses the scroll in the picker of the slot and equips it.
    void PutIn(std::size_t slot, const ItemPtr& scroll) {
        Soul().OnKnowledgeSlotClicked(Slot(slot));
        Run(1);
        // The lookup result is dereferenced at once, so the scroll has to be among the items that
        // the picker lists.
        Picker().inventoryItemSelection->SelectItem(
            *Picker().inventoryItemsCollection->TryGetInventoryItem(*scroll));
        Picker().EquipSelected();
        Run(1);
    }

    Handle<SoulController> soul;
};

}  // namespace quellmor

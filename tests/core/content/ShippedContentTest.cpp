/*
 * Runs the rules service over content loaded from the content folder, so a failure here can come
 * from a data edit as well as from code. The fixture moves the loaded configuration and texts into
 * members inherited from TestGame, and the tests walk the catalogue by item tag. Trace labels and
 * streamed ids name the entry that failed.
 */
#include <gmock/gmock.h>

#include "core/content/GameContent.h"
#include "core/util/Collections.h"
#include "platform/base/Files.h"
#include "support/TestGame.h"

namespace quellmor {
namespace {

struct ShippedContentTest : testing::Test, TestGame {
    ShippedContentTest() {
        GameContent content = LoadContent(ContentFolder());
        configuration = std::move(content.configuration);
        localization = std::move(content.localization);
    }

    Items Catalogue(ItemTag tag) const { return configuration.gameInventoryCollection.FindAllByTag(tag); }
};

TEST_F(ShippedContentTest, EquipmentHasStatsAtEveryGradeAndFusingNeverWeakensIt) {
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_FALSE(Catalogue(ItemTag::Equipment).empty());
    for (const ItemPtr& entry : Catalogue(ItemTag::Equipment)) {
        SCOPED_TRACE(entry->id);
        ItemPtr item = NewItem(entry->id);
        ASSERT_EQ(Rules().GetItemStats(*item).size(), entry->stats.size());

        // Fusing raises the quality first and the stars after Legendary, so the loop ends only
        // because each round brings the item nearer to 5 stars.
        while (!item->HasTag(ItemTag::Jewelry) && item->starLevel < 5) {
            item->level = configuration.GetItemUpgradeConfig(*item).maxLevel;
            // The item is measured at its top level and its successor at the level fusing leaves
            // it, so a top level of 1 would make the comparison too easy.
            ASSERT_GT(item->level, 1);
            const CharacterStats before = CharacterStats::Of(Rules().GetItemStats(*item));
            item = Rules().FuseItems({item});
            const CharacterStats after = CharacterStats::Of(Rules().GetItemStats(*item));

            SCOPED_TRACE(fmt::format("{} with {} stars", NameOf(item->quality), item->starLevel));
            EXPECT_GE(after.attack, before.attack);
            EXPECT_GE(after.defense, before.defense);
            EXPECT_GE(after.health, before.health);
        }
    }
}

TEST_F(ShippedContentTest, EverySkillAndScrollCanBeDescribedInBothLanguages) {
    for (const Language language : ValuesOf<Language>()) {
        localization.language = language;
        for (const SkillDefinition& skill : configuration.skillCollection.skillDefinitions)
            EXPECT_NE(Rules().GetSkillDescription(skill, 0), "") << skill.id;

        for (const ItemPtr& entry : Catalogue(ItemTag::KnowledgeScroll)) {
            const ItemPtr scroll = Item::OfLevel(*entry, configuration.soulConfiguration.knowledgeMaxLevel);
            EXPECT_THAT(Rules().GetItemStats(*scroll), testing::IsEmpty());
            for (const ItemEffectDefinition& effect : configuration.itemEffectDefinitions) {
                // The same scroll gets each effect in turn, with the data for its own quality; the
                // content needs such an entry for every quality a scroll has.
                scroll->itemEffect = {effect, *Utils::Find(configuration.itemEffectDataList, scroll->quality,
                                                           &ItemEffectData::quality)};
                EXPECT_NE(Rules().GetKnowledgeDescription(*scroll), "") << effect.name;
            }
        }
    }
}

TEST_F(ShippedContentTest, TheErrorsThatTheRulesReportHaveTexts) {
    for (const std::string name :
         {"Balance.InsufficientFunds", "InvalidParams", "AccountNotFound", "InvalidEmailAddress",
          "EmailAddressNotAvailable", "NameNotAvailable", "InvalidEmailOrPassword"})
        EXPECT_NO_THROW(localization.GetLocalized("Errors." + name));
    // The argument has to turn up in the text, which fails if the placeholder is lost.
    EXPECT_THAT(localization.GetLocalized("Errors.RequireStage", {12}), testing::HasSubstr("12"));
}

}  // namespace
}  // namespace quellmor

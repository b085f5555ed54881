/*
 * Validates the configuration of souls: their levels, speech bubbles, scroll effects and the
 * prizes of the knowledge search. CheckSouls runs the four parts one after another on one
 * configuration and one inspector, which receives the findings. Several checks compare separate
 * parts of the configuration, such as scrolls in the catalogue with the effect data for their
 * quality, so a change to one list can fail a check on another.
 */
#include <fmt/core.h>

#include "core/content/ContentChecks.h"
#include "core/text/Blank.h"

namespace quellmor {
namespace {

void CheckLevels(const GameConfiguration& configuration, Inspector& check) {
    const SoulConfiguration& soul = configuration.soulConfiguration;
    check.Positive(soul.enhancementItemExperience, soul.maxLevelsPerTier, soul.knowledgeMaxLevel);
    check.AtLeast(soul.tierExperiencePerLevelList, 1);
    // The two lists run in parallel, one entry for each tier. With experience listed for 5 tiers,
    // at least 5 entries of evolution items are needed.
    check.AtLeast(soul.evolutionItemsPerTier, soul.tierExperiencePerLevelList.size());
    for (const int& experience : soul.tierExperiencePerLevelList) check.Positive(experience);
    for (const int& items : soul.evolutionItemsPerTier) check.NotNegative(items);

    // The three knowledge lists hold one entry for each quality, None included, so their shortest
    // valid length follows the enumeration. Adding a quality means that each list needs another
    // entry.
    constexpr std::size_t Qualities = ValuesOf<Quality>().size();
    check.AtLeast(soul.knowledgeExpPerLevel, Qualities);
    check.AtLeast(soul.knowledgeExperiencePerItem, Qualities);
    check.AtLeast(soul.knowledgeExperienceMultipliers, Qualities);
    // The first entry is that of the quality None, which no scroll has.
    for (const int& experience : soul.knowledgeExpPerLevel | std::views::drop(1)) check.Positive(experience);
    for (const int& experience : soul.knowledgeExperiencePerItem) check.NotNegative(experience);
    for (const float& multiplier : soul.knowledgeExperienceMultipliers) check.NotNegative(multiplier);
}

void CheckSpeech(const GameConfiguration& configuration, Inspector& check) {
    for (const SpeechLocalizedItem& line : configuration.soulSpeechConfiguration.entries) {
        check.Covers(line.values, ValuesOf<Language>(), &SpeechStringEntry::lang);
        for (const SpeechStringEntry& bubble : line.values) {
            check.Require(!Utils::IsEmpty(bubble.value), bubble.value, "the text is missing");
            check.Positive(bubble.size.x, bubble.size.y);
        }
    }
}

void CheckEffects(const GameConfiguration& configuration, Inspector& check) {
    check.AtLeast(configuration.itemEffectDefinitions, 1);
    check.Unique(configuration.itemEffectDefinitions, &ItemEffectDefinition::name);
    for (const ItemEffectDefinition& effect : configuration.itemEffectDefinitions) {
        // The text is given the chance and the duration, then the value of each property.
        check.Text("Effects." + effect.name, 2 + effect.propertyTypes.size(), effect.name);
        check.AtLeast(effect.propertyTypes, 1);
        // Only the first property type needs an icon, so an effect that changes two properties
        // passes with an icon for the first. Taking one from an empty list yields nothing, which
        // leaves that case to the check above.
        check.Covers(configuration.itemEffectIcons, effect.propertyTypes | std::views::take(1),
                     &ItemEffectIcon::effectPropertyType);
    }
    for (const ItemEffectIcon& icon : configuration.itemEffectIcons) check.Picture(icon.icon);

    const Items scrolls = configuration.gameInventoryCollection.FindAllByTag(ItemTag::KnowledgeScroll);
    check.Unique(configuration.itemEffectDataList, &ItemEffectData::quality);
    // The qualities are gathered from the scrolls that exist, with repeats removed, so a quality
    // that no scroll has needs no effect data.
    check.Covers(configuration.itemEffectDataList, Utils::Unique(Utils::Map(scrolls, &Item::quality)),
                 &ItemEffectData::quality);
    for (const ItemEffectData& data : configuration.itemEffectDataList) {
        for (const ItemEffectProperty& property : data.properties) {
            if (property.type == ItemEffectPropertyType::TriggerProbability) check.Fraction(property.value);
        }
    }
}

void CheckPrizes(const std::vector<KnowledgeWeightValue>& prizes, const InventoryCollection& catalogue,
                 Inspector& check) {
    check.Weights(prizes);
    bool hasScroll = false;
    for (const auto& [weight, prize] : prizes) {
        check.Positive(prize.count);
        const Items candidates = catalogue.FindAllByTag(prize.itemTag);
        // A prize names no item id, only a tag and a quality. One catalogue item has to match
        // both: a tagged item of another quality is not enough.
        if (!Utils::Find(candidates, prize.quality, &Item::quality))
            check.Report(prize,
                         fmt::format("no {} item is tagged {}", NameOf(prize.quality), NameOf(prize.itemTag)));

        // The rest of the loop is for scrolls alone, so a weight of zero on any other prize is not
        // turned down by the check below.
        if (prize.itemTag != ItemTag::KnowledgeScroll) continue;
        hasScroll = true;
        // The guaranteed draw picks by weight too, from a list of one scroll.
        check.Positive(weight);
    }
    // The flag is set by the tag of the prize, even when the catalogue has no matching item, since
    // that is reported separately above. An empty prize list leaves it false and is reported here.
    check.Require(hasScroll, prizes, "the guaranteed draw needs a scroll");
}

void CheckSearch(const GameConfiguration& configuration, Inspector& check) {
    const KnowledgeSearchConfiguration& search = configuration.knowledgeSearchConfiguration;
    check.Positive(search.guaranteeRewardTriesCount);
    // Pointers let the loop visit the three lists in place; naming the vectors themselves would
    // copy them.
    for (const auto* prizes : {&search.bronzeGrantItems, &search.silverGrantItems, &search.goldGrantItems})
        CheckPrizes(*prizes, configuration.gameInventoryCollection, check);
}

}  // namespace

void CheckSouls(const GameConfiguration& configuration, Inspector& check) {
    for (const auto part : {CheckLevels, CheckSpeech, CheckEffects, CheckSearch}) part(configuration, check);
}

}  // namespace quellmor

#pragma once

#include <string>
#include <vector>

#include "core/text/Localization.h"
#include "platform/base/Geometry.h"

namespace quellmor {

/// The lists about the soul go by tier, those about knowledge by the number of the item's quality.
struct SoulConfiguration {
    int enhancementItemExperience = 0;
    int maxLevelsPerTier = 0;
    std::vector<int> evolutionItemsPerTier;
    /// Its length is the number of tiers.
    std::vector<int> tierExperiencePerLevelList;
    int knowledgeMaxLevel = 0;
    std::vector<int> knowledgeExpPerLevel;
    std::vector<int> knowledgeExperiencePerItem;
    std::vector<float> knowledgeExperienceMultipliers;
    QUELLMOR_FIELDS(enhancementItemExperience, maxLevelsPerTier, evolutionItemsPerTier, tierExperiencePerLevelList,
                    knowledgeMaxLevel, knowledgeExpPerLevel, knowledgeExperiencePerItem,
                    knowledgeExperienceMultipliers)
};

struct SpeechStringEntry : LanguageStringEntry {
    /// Of the speech bubble.
    Vec2 size;
    QUELLMOR_FIELDS(lang, value, size)
};

struct SpeechLocalizedItem {
    std::string key;
    std::vector<SpeechStringEntry> values;
    QUELLMOR_FIELDS(key, values)
};

struct SoulSpeechConfiguration {
    std::vector<SpeechLocalizedItem> entries;
    QUELLMOR_FIELDS(entries)
};

}  // namespace quellmor

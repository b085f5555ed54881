#include <map>

#include <fmt/core.h>

#include "core/config/GameConfiguration.h"
#include "core/items/InventoryCollection.h"
#include "core/text/Blank.h"
#include "core/util/Collections.h"

namespace quellmor {
namespace {

/// Equipment above level 100 that was saved without stars has one for every 20 levels begun, up to five.
int GetStarLevel(int level) {
    constexpr int LastStarlessLevel = 100;
    constexpr int LevelsPerStar = 20;
    constexpr int MostStars = 5;
    if (level <= LastStarlessLevel) return 0;
    return std::min((level - LastStarlessLevel - 1) / LevelsPerStar + 1, MostStars);
}

ItemEffect RebuildEffect(const ItemDto& saved, const GameConfiguration& configuration) {
    if (Utils::IsEmpty(saved.itemEffectDefinitionId)) return {};
    const auto* definition =
        Utils::Find(configuration.itemEffectDefinitions, saved.itemEffectDefinitionId, &ItemEffectDefinition::name);
    const auto* data = Utils::Find(configuration.itemEffectDataList, saved.quality, &ItemEffectData::quality);
    if (!definition || !data) {
        throw std::invalid_argument(fmt::format("There is no effect {} of the quality {}",
                                                saved.itemEffectDefinitionId, NameOf(saved.quality)));
    }
    return {*definition, *data};
}

ItemPtr Rebuild(const ItemDto& saved, const GameConfiguration& configuration) {
    ItemPtr item = Item::Of(configuration.gameInventoryCollection.GetTemplate(saved.id), saved.count);
    for (const ItemTag tag : saved.tags) item->AddTag(tag);
    item->uuid = saved.uuid;
    item->itemEffect = RebuildEffect(saved, configuration);
    item->quality = saved.quality;
    item->level = saved.level;
    const bool earnsStars = item->HasTag(ItemTag::Equipment) && !item->HasTag(ItemTag::Jewelry);
    item->starLevel = earnsStars && saved.starLevel == 0 ? GetStarLevel(saved.level) : saved.starLevel;
    return item;
}

}  // namespace

void InventoryCollection::Read(const InventoryCollectionDto& saved, const GameConfiguration& configuration) {
    InventoryCollection rebuilt{.itemStackLimit = configuration.gameInventoryCollection.itemStackLimit};
    // Stacks added in order leave room in the last stack of an id at most, so each saved stack is offered that one
    // alone: the bag comes out as adding the stacks one by one makes it, in one pass whatever its size.
    std::map<std::string, ItemPtr, std::less<>> lastStacks;
    for (const ItemDto& stack : saved.items) {
        const ItemPtr item = Rebuild(stack, configuration);
        ItemPtr& last = lastStacks[item->id];
        InventoryCollection sameId{.itemStackLimit = rebuilt.itemStackLimit};
        if (last) sameId.items.push_back(last);
        sameId.AddItem(item);
        // A stackable item with no units leaves nothing.
        if (sameId.items.empty()) continue;
        if (sameId.items.back() == item) rebuilt.items.push_back(item);
        last = sameId.items.back();
    }
    *this = std::move(rebuilt);
}

InventoryCollectionDto InventoryCollectionDto::Of(const InventoryCollection& collection) {
    return {Utils::Map(collection.items, [](const ItemPtr& item) { return ItemDto::Of(*item); })};
}

}  // namespace quellmor

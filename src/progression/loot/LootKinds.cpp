/*
 * Plays the way of each kind of loot from the ground to the player. Gold shrinks its pile and
 * releases coins, a chest draws an item and sends its sprite off, and BagLoot starts its flight
 * directly. Each PickUp calls the base, lifts the loot over the field and starts the motion; the
 * award comes after the flight, and the object is destroyed last.
 */
#include "progression/loot/LootKinds.h"

#include "core/rules/OfflineGameService.h"
#include "core/util/RandomChoice.h"
#include "platform/world/ParticleEffect.h"
#include "presentation/audio/AudioController.h"

namespace quellmor {
namespace {

constexpr float ChestStep = 0.15f;

void Play(const Component& source, const std::string& clip) {
    if (auto* audio = source.GetScene().Find<AudioController>()) audio->PlayOneShot(clip);
}

void Burst(Object& at, const char* effect) {
    at.AddChild(effect).Add<ParticleEffect>(effect, ParticleEffect::Ending::Destroy);
}

}  // namespace

void GoldLootAnimatorController::OnLootCreated() {
    // Targets are set while the coins are still inactive, because a coin flies as soon as it is
    // shown.
    for (const Handle<VelocityAnimationSettings>& coin : velocityAnimationSettings) {
        coin->target = balancePositionSupplier->GetPosition();
        coin->onEnable.Add(*this, &GoldLootAnimatorController::OnCoinEnabled);
    }
}

void GoldLootAnimatorController::PickUp() {
    LootComponent::PickUp();
    LiftOverField();
    Burst(Owner(), "coin-sparkle");
    Play(*this, "CoinsPickup");
    // Only the pile shrinks to nothing; the owner has to stay until AwardAfterFlights, since the
    // routines run on it.
    gameAnimator->Play(GameAnimation::Sequence()->Scale(*pile, {}, 0.2f));
    StartRoutine(ReleaseCoins());
}

Routine GoldLootAnimatorController::ReleaseCoins() {
    for (const Handle<VelocityAnimationSettings>& coin : velocityAnimationSettings) {
        coin->Owner().SetActive(true);
        co_await GameSeconds(coinInterval);
    }
}

void GoldLootAnimatorController::OnCoinEnabled() {
    // Showing a coin leads here, and the last one starts the wait for the award. With 5 coins 0.05
    // seconds apart, that is 0.2 seconds after the first. Testing for equality keeps a later
    // enabling from starting a second award.
    if (std::cmp_equal(++_enabledCoinsCount, velocityAnimationSettings.size())) StartRoutine(AwardAfterFlights());
}

Routine GoldLootAnimatorController::AwardAfterFlights() {
    float longest = 0;
    for (const Handle<VelocityAnimationSettings>& coin : velocityAnimationSettings) {
        // The last coin to leave need not be the last to arrive, so the wait covers the longest
        // flight, counted from the last launch.
        longest = std::max(longest, coin->velocityAnimationComponent->duration);
    }
    co_await GameSeconds(longest);
    onAward.Raise();
    Owner().Destroy();
}

std::vector<ItemWeight> ChestLootAnimationController::Weights(const LootConfiguration& loot,
                                                              PlayerClass playerClass) {
    // A copy, so adding the entries of the class leaves the configuration as it was. A class
    // without a list of its own gets the base entries alone.
    std::vector<ItemWeight> weights = loot.baseChestWeights.itemWeights;
    const auto* own = Utils::Find(loot.equipmentChestWeights, playerClass, &EquipmentChestWeights::playerClass);
    if (own) weights.insert(weights.end(), own->itemWeights.begin(), own->itemWeights.end());
    return weights;
}

void ChestLootAnimationController::PickUp() {
    LootComponent::PickUp();
    LiftOverField();
    const OfflineGameService& rules = OfflineGameService::Instance(*this);
    // Held in a local because drawn refers to an entry inside it; a temporary list would be gone
    // before the item is created.
    std::vector<ItemWeight> weights = Weights(*lootConfiguration, rules.gameState.playerClass);
    const ItemWeight& drawn = Utils::GetRandomValue(weights, GetRandom());
    // The content is decided at the pick-up, not at the drop, and kept in _item, so the item shown
    // is the one awarded.
    _item = rules.gameConfiguration.gameInventoryCollection.Create(drawn.inventoryItemId, GetRandom());

    itemSprite->SetPicture(_item->icon);
    closedChest->SetActive(false);
    openedChest->SetActive(true);
    Burst(Owner(), "chest-open");
    Play(*this, "ChestOpen");
    // The item grows for 0.15 seconds and then sets off, while the open chest shrinks behind it.
    gameAnimator->Play(GameAnimation::Sequence()
                           ->Scale(itemSprite->Owner(), Vec2::All(1), ChestStep)
                           ->Execute(*this, &ChestLootAnimationController::Fly)
                           ->Scale(*openedChest, {}, ChestStep));
}

void ChestLootAnimationController::Fly() {
    velocityAnimationSettings->target = BagButtonTarget::Of(GetScene());
    velocityAnimationSettings->velocityAnimationComponent->onComplete.Add(*this,
                                                                          &ChestLootAnimationController::Award);
    // Enabled last, since target and completion callback must be in place before the flight
    // starts.
    velocityAnimationSettings->SetEnabled(true);
}

void ChestLootAnimationController::Award() {
    OfflineGameService::Instance(*this).AwardItem(*_item, true);
    Play(*this, "ItemToBag");
    Owner().Destroy();
}

void BagLoot::PickUp() {
    LootComponent::PickUp();
    LiftOverField();
    // Target and callback come before enabling here too, but nothing has to open first, so the
    // flight starts within the pick-up.
    toBagAnimationSettings->target = BagButtonTarget::Of(GetScene());
    toBagAnimationSettings->velocityAnimationComponent->onComplete.Add(*this, &BagLoot::Award);
    toBagAnimationSettings->SetEnabled(true);
}

void BagLoot::Award() {
    OfflineGameService& rules = OfflineGameService::Instance(*this);
    // The item is created only on arrival, as its id and count are fixed beforehand; a chest needs
    // its item earlier, for the picture.
    rules.AwardItem(
        *rules.gameConfiguration.gameInventoryCollection.Create(inventoryItemId, inventoryItemCount, GetRandom()),
        true);
    Play(*this, "ItemToBag");
    Owner().Destroy();
}

}  // namespace quellmor

/*
 * Builds the objects that drop on the field, as templates: functions that are handed an object and
 * fill it with components and children. Loot lays down the part that the kinds share and returns
 * the kind's own controller; the template then adds pictures and flights and hands them to that
 * controller. AddLoot puts the templates into a table by loot type, binds the loot controller to
 * the kills and gives the field its flight target, the bag button.
 */
#include "progression/loot/LootTemplates.h"

#include "battle/combat/HitResult.h"
#include "core/util/RandomChoice.h"
#include "platform/engine/Engine.h"
#include "platform/world/Collider.h"
#include "platform/world/ParticleEffect.h"
#include "platform/world/SortingGroup.h"
#include "platform/world/Sprite.h"
#include "presentation/kit/Basics.h"
#include "progression/loot/LootAdapters.h"
#include "progression/loot/LootKinds.h"
#include "progression/loot/Rewards.h"

namespace quellmor {
namespace {

using ui::Node;

/// The world heights of the field's front and back, as the fighters use them.
constexpr FloatRange FieldDepth{-2.0f, -0.6f};
constexpr Vec2 StandingPivot{0.5f, 0.08f};
constexpr int CoinCount = 6;
/// Coins leave from the top of the pile.
constexpr float CoinHeight = 0.3f;

// The unit is the world width over the picture's width: for the gold pile 0.5 / 64 = 0.0078125, so
// 64 units of picture cover 0.5 of the field. The two widths have to belong to the same picture,
// or it comes out too large or too small. The pivot suits things that stand on the ground; callers
// with a centred picture replace it through the returned reference.
Sprite& AddSprite(Object& object, std::string picture, float width, float pictureWidth) {
    auto& sprite = object.Add<Sprite>(std::move(picture));
    sprite.unit = width / pictureWidth;
    sprite.pivot = StandingPivot;
    return sprite;
}

/// A flight from where the object stands to a target that the kind names when it sets off.
VelocityAnimationSettings& AddFlight(Object& object, GameAnimator& animator, Range radius, Range angle,
                                     FloatRange duration) {
    auto& motion = object.Add<VelocityAnimationComponent>();
    motion.gameAnimator = animator;
    auto& settings = object.Add<VelocityAnimationSettings>();
    settings.velocityAnimationComponent = motion;
    settings.radiusRange = radius;
    settings.angleRange = angle;
    settings.durationRange = duration;
    // Left off, so that building the object does not set the flight going before there is a
    // target. GoldPileLoot turns it on again and holds its coins back by keeping their objects
    // inactive.
    settings.SetEnabled(false);
    return settings;
}

// The one flight shared by the chest's item, the potions, the resources and the bonus box, so a
// change here changes them all.
VelocityAnimationSettings& AddFlightToBag(Object& object, GameAnimator& animator) {
    return AddFlight(object, animator, {2, 4}, {-50, 51}, {0.55f, 0.75f});
}

/// What every loot object has: its arc, its place among the figures, its animator, and the shadow, the glow and
/// the tap area that show while it waits.
template <class Kind>
Kind& Loot(Object& loot, float shadowWidth) {
    loot.Add<SortingGroup>();
    auto& depth = loot.Add<SortingGroupController>();
    // Read together with the depth range: the front at -2 goes with 1000 and the back at -0.6 with
    // 100, so loot nearer the front covers loot behind it.
    depth.range = {1000, 100};
    depth.yPositionRange = FieldDepth;
    depth.manual = true;
    auto& animator = loot.Add<GameAnimator>();
    // This motion moves the whole loot object. Flights to the bag or to the balance have a motion
    // of their own on a child, so the two don't share state.
    auto& arc = loot.Add<VelocityAnimationComponent>();
    arc.gameAnimator = animator;

    auto& kind = loot.Add<Kind>();
    kind.velocityAnimationComponent = arc;

    Object& shadow = loot.AddChild("shadow");
    AddSprite(shadow, "battle/shadow", shadowWidth, 128).pivot = {0.5f, 0.5f};
    Object& glow = loot.AddChild("glow");
    glow.position = {0, 0.2f};
    glow.Add<ParticleEffect>("loot-glow");
    Object& tap = loot.AddChild("tap");
    auto& area = tap.Add<Collider>();
    area.size = {0.75f, 0.75f};
    area.offset = {0, 0.3f};
    // Each part starts inactive and is also entered in the kind's list for the pick-up. A new part
    // that should show only while the loot waits belongs in this loop.
    for (Object* part : {&shadow, &glow, &tap}) {
        part->SetActive(false);
        kind.disabledOnPickUp.emplace_back(*part);
    }
    return kind;
}

}  // namespace

ObjectTemplate GoldPileLoot() {
    return [](Object& loot) {
        loot.name = "gold";
        auto& gold = Loot<GoldLootAnimatorController>(loot, 0.55f);
        // Loot has just added this animator, so the lookup has to come after that call.
        gold.gameAnimator = loot.Require<GameAnimator>();
        Object& pile = loot.AddChild("pile");
        AddSprite(pile, "battle/gold-pile", 0.5f, 64);
        gold.pile = pile;
        // Each coin gets its own flight with its own ranges, so the six spread out instead of
        // moving as one. They share the pile's animator.
        for (int index = 0; index < CoinCount; ++index) {
            Object& coin = loot.AddChild("coin");
            coin.position = {0, CoinHeight};
            AddSprite(coin, "battle/coin", 0.26f, 32).pivot = {0.5f, 0.5f};
            auto& flight = AddFlight(coin, *gold.gameAnimator, {1, 3}, {-70, 71}, {0.45f, 0.7f});
            flight.velocityAnimationComponent->disableOnComplete = true;
            // A coin flies off as the pile shows it.
            flight.SetEnabled(true);
            coin.SetActive(false);
            gold.velocityAnimationSettings.emplace_back(flight);
        }
        gold.balancePositionSupplier = loot.Add<GoldBalancePositionSupplier>();
        auto& payout = loot.Add<GoldLootControllerAdapter>();
        gold.onAward.Add(payout, &GoldLootControllerAdapter::AwardGold);
        // A pointer into the scene's game service, not a copy, so the service has to outlive the
        // pile. It is looked up while the object is built because the template itself knows no
        // scene.
        payout.lootConfiguration =
            &OfflineGameService::Instance(loot.GetScene()).gameConfiguration.lootConfiguration;
    };
}

ObjectTemplate ChestLoot() {
    return [](Object& loot) {
        loot.name = "chest";
        auto& chest = Loot<ChestLootAnimationController>(loot, 0.7f);
        chest.gameAnimator = loot.Require<GameAnimator>();
        Object& closed = loot.AddChild("closed");
        AddSprite(closed, "battle/chest", 0.62f, 96);
        Object& opened = loot.AddChild("opened");
        AddSprite(opened, "battle/chest-open", 0.62f, 96);
        opened.SetActive(false);
        Object& item = loot.AddChild("item");
        item.position = {0, 0.45f};
        // At zero scale nothing of the item shows until something scales it up.
        item.scale = {};
        auto& picture = AddSprite(item, "", 0.42f, 64);
        picture.pivot = {0.5f, 0.5f};
        chest.closedChest = closed;
        chest.openedChest = opened;
        chest.itemSprite = picture;
        chest.velocityAnimationSettings = AddFlightToBag(item, *chest.gameAnimator);
    };
}

// The id and the picture are captured by copy, so the template can be kept and run long after the
// arguments are gone.
ObjectTemplate PotionLoot(std::string itemId, std::string picture) {
    return [itemId, picture](Object& loot) {
        loot.name = itemId;
        auto& potion = Loot<PotionLootItemController>(loot, 0.45f);
        potion.inventoryItemId = itemId;
        Object& body = loot.AddChild("body");
        AddSprite(body, picture, 0.48f, 64);
        potion.toBagAnimationSettings = AddFlightToBag(body, loot.Require<GameAnimator>());
    };
}

// The resource is drawn inside the returned function, so one stored template draws anew for each
// object it builds. It then runs the matching potion template on the same object at once.
ObjectTemplate ResourceLoot() {
    return [](Object& loot) {
        const GameConfiguration& configuration = OfflineGameService::Instance(loot.GetScene()).gameConfiguration;
        const std::vector<std::string>& resources = configuration.lootExchangeConfiguration.resourceItems;
        // Equal weights of 1: with three resources the weights are 1, 1, 1 and each has a third of
        // the chance.
        const std::size_t drawn =
            Utils::PickIndex(std::vector<int>(resources.size(), 1), loot.GetScene().GetEngine().random);
        // There has to be at least one resource, or there is no index to draw; AddMonsterLoot
        // checks this before it hands the template out.
        const std::string& id = resources[drawn];
        PotionLoot(id, configuration.gameInventoryCollection.GetTemplate(id).icon)(loot);
    };
}

ObjectTemplate BonusBoxLoot() {
    return [](Object& loot) {
        loot.name = "bonus box";
        auto& box = Loot<BonusBoxLootComponent>(loot, 0.55f);
        box.inventoryItemId = "BonusBox";
        Object& body = loot.AddChild("body");
        AddSprite(body, "battle/bonus-box", 0.5f, 64);
        box.toBagAnimationSettings = AddFlightToBag(body, loot.Require<GameAnimator>());
    };
}

// Both the table's controller and the boss reward sit on one spawned object under the field, while
// the bag target sits on the field itself. The rules have to outlive the call, as the listener
// stays bound to them.
LootController& AddLoot(Object& field, OfflineGameService& rules, Object& bagButton) {
    Object& object = field.Spawn([&rules](Object& made) {
        made.name = "loot";
        auto& loot = made.Add<LootController>(rules.gameConfiguration.lootConfiguration);
        loot.lootTemplates = {
            {LootType::GoldBox, GoldPileLoot()},
            {LootType::Equipment, ChestLoot()},
            {LootType::HealthPotion, PotionLoot("HealthPotion", "battle/potion-health")},
            {LootType::EnergyPotion, PotionLoot("EnergyPotion", "battle/potion-energy")},
            {LootType::BonusBox, BonusBoxLoot()},
            {LootType::SoulEnhancementItem, PotionLoot("SoulSpark", "items/SoulSpark")},
            {LootType::SoulEvolutionItem, PotionLoot("SoulCrystal", "items/SoulCrystal")},
        };
        // A component beside the table, with its own listener for kills, so a boss's chest comes
        // on top of whatever the table yields.
        made.Add<BossKillRewardController>().loot = ChestLoot();
        rules.onKill.Add(loot, [&loot](const KillResult& kill) { loot.Award(kill); });
    });

    field.Add<BagButtonTarget>().menuItem = bagButton;
    return object.Require<LootController>();
}

}  // namespace quellmor

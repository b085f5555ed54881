/*
 * Checks that typed player properties written by PhotonUtil on one peer are read back unchanged on
 * the other, and that the getters throw on missing or wrongly typed values. Tests write through
 * one peer's client, wait until the other peer sees a chosen key, and then read that peer's copy
 * of the player. The choice of key matters: it has to belong to the last write that the test
 * reads, or older values might be compared.
 */
#include <gmock/gmock.h>

#include "arena/properties/PhotonUtil.h"
#include "arena/support/RoomPeers.h"
#include "core/items/InventoryCollection.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace {

struct PhotonUtilTest : RoomPeers {
    /// The first player's table as the second sees it, once it holds that key.
    const RoomPlayer& Seen(const char* key) {
        // EXPECT is used since ASSERT cannot stand in a function that returns a value. After a
        // failed wait the test therefore goes on, with the key printed to show which one never
        // came.
        EXPECT_TRUE(Until([&] { return second.Sees(first.Actor(), key); })) << key;
        return second.Player(first.Actor());
    }

    RoomPeer& first = InRoom("first");
    RoomPeer& second = InRoom("second");
};

// Every float gets its own value, from 1.5 in steps of 1.25 (2.75, 4.0 and so on up to 24.0 for
// the nineteenth), so two fields swapped on the way cannot go unnoticed. All of these are exact in
// binary, so they can be compared without a tolerance.
CharacterStats SampleStats() {
    CharacterStats stats;
    float next = 1.5f;
    for (float* field : {&stats.attackRadius, &stats.attackSpeed, &stats.movementSpeed, &stats.attack,
                         &stats.defense, &stats.health, &stats.maxHealth, &stats.critChance, &stats.critProtect,
                         &stats.blockChance, &stats.blockPiercing, &stats.evasionChance, &stats.hitChance,
                         &stats.attackMultiplier, &stats.defenseMultiplier, &stats.healthMultiplier, &stats.energy,
                         &stats.attackSpeedMultiplier, &stats.movementSpeedMultiplier}) {
        *field = next;
        next += 1.25f;
    }
    stats.status = AliveStatus::Dead;
    stats.playerType = PlayerType::Player;
    stats.playerClass = PlayerClass::Wizard;
    // The immunity and the running effect are set precisely because they should not cross; left at
    // their defaults, their absence on the other side would show nothing.
    stats.hasDebufImmunity = true;
    stats.effects["burn"] = CharacterEffect{.id = "burn"};
    stats.effectTriggers.push_back({.type = EffectTriggerType::EnemyHitBlocked,
                                    .itemEffectType = ItemEffectType::StatDeBuff,
                                    .probability = 0.25f,
                                    .properties = {{EffectPropertyType::DecreaseAttackSpeed, 0.5f}},
                                    .duration = 3'000,
                                    .effectId = "slow"});
    return stats;
}

TEST_F(PhotonUtilTest, EveryKindOfPropertyCrossesTheRoomAsItWasWritten) {
    const int actor = first.Actor();
    PhotonUtil::SetPing(first.client, actor, 42);
    PhotonUtil::SetBr(first.client, actor, 1234.5f);
    PhotonUtil::SetFps(first.client, actor, 59);
    PhotonUtil::SetArenaScore(first.client, actor, 17.0f);
    PhotonUtil::SetGender(first.client, actor, PlayerGender::Female);
    // Only the Cap goes without the Equipped tag, so the list read back must be Sword and Boots,
    // in the bag's order.
    InventoryCollection bag;
    for (const char* id : {"Sword", "Cap", "Boots"}) {
        auto item = std::make_shared<Item>();
        item->id = id;
        if (std::string_view(id) != "Cap") item->AddTag(ItemTag::Equipped);
        bag.items.push_back(item);
    }
    PhotonUtil::SetEquipmentList(first.client, actor, bag);
    PhotonUtil::SetAutoBattleSettings(first.client, actor,
                                      {.autoUseSkills = true,
                                       .healthPotionUsePercentage = 0.3f,
                                       .energyPotionUsePercentage = 0.6f,
                                       .autoBuyHealthPotion = true,
                                       .autoBuyEnergyPotion = true});
    const CharacterStats stats = SampleStats();
    PhotonUtil::SetStats(first.client, actor, stats);

    // The stats were written last and the triggers are part of them, so once this key is seen the
    // test takes the earlier writes as arrived too.
    const RoomPlayer& seen = Seen(PhotonUtil::EffectTriggersKey);
    EXPECT_EQ(PhotonUtil::GetPing(seen), 42);
    EXPECT_EQ(PhotonUtil::GetBr(seen), 1234.5f);
    EXPECT_EQ(PhotonUtil::GetFps(seen), 59);
    EXPECT_EQ(PhotonUtil::GetArenaScore(seen), 17.0f);
    EXPECT_EQ(PhotonUtil::GetGender(seen), PlayerGender::Female);
    EXPECT_EQ(PhotonUtil::GetEquipmentList(seen), (std::vector<std::string>{"Sword", "Boots"}));
    // The service writes the account's own id, whoever asks.
    EXPECT_THAT(PhotonUtil::GetPlayFabId(seen), testing::Optional(testing::Not(testing::IsEmpty())));

    const AutoBattleSettings automation = PhotonUtil::GetAutoBattleSettings(seen);
    EXPECT_TRUE(automation.autoUseSkills);
    EXPECT_EQ(automation.healthPotionUsePercentage, 0.3f);
    EXPECT_EQ(automation.energyPotionUsePercentage, 0.6f);
    // Both buying flags were written as true yet read back as false: they are not carried over the
    // room, unlike the skill flag and the two percentages.
    EXPECT_FALSE(automation.autoBuyHealthPotion || automation.autoBuyEnergyPotion);

    // Everything but the running effects and the immunity, which belong to the one fighter.
    CharacterStats expected = stats;
    expected.effects.clear();
    expected.hasDebufImmunity = false;
    // Comparing the records as JSON text covers the fields in one go, and a failure prints both
    // sides in full.
    EXPECT_EQ(ToJsonText(PhotonUtil::GetStats(seen)), ToJsonText(expected));
    // An exact total, so a setter that starts to write one more or one fewer property fails here
    // even if every getter still works.
    EXPECT_EQ(seen.properties.size(), 33u);
}

TEST_F(PhotonUtilTest, GettersRefuseAMissingKeyOrAnotherType) {
    // Nothing has been written by this test yet, so these two reads meet missing keys rather than
    // wrong types.
    const RoomPlayer& mine = first.Player(first.Actor());
    EXPECT_THROW(PhotonUtil::GetPing(mine), RoomValueError);
    EXPECT_THROW(PhotonUtil::GetStats(mine), RoomValueError);

    // Each written with the wrong kind: an int where a float belongs, a float for an int, text for a list.
    PhotonUtil::SetStats(first.client, first.Actor(), SampleStats());
    // Goes round the typed setters, which could not write these kinds. Full stats are written
    // first, so that GetStats below fails over the trigger record and not over a missing key.
    first.client.SetPlayerProperties(first.Actor(), {{PhotonUtil::BrKey, 12},
                                                     {PhotonUtil::PingKey, 12.0f},
                                                     {PhotonUtil::GenderKey, "Female"},
                                                     {PhotonUtil::PlayFabIdKey, 7},
                                                     {PhotonUtil::EquipmentListKey, RoomValue::Array{RoomValue(3)}},
                                                     {PhotonUtil::EffectTriggersKey, "not a record"}});
    const RoomPlayer& seen = Seen(PhotonUtil::BrKey);
    EXPECT_THROW(PhotonUtil::GetBr(seen), RoomValueError);
    EXPECT_THROW(PhotonUtil::GetPing(seen), RoomValueError);
    EXPECT_THROW(PhotonUtil::GetGender(seen), RoomValueError);
    EXPECT_THROW(PhotonUtil::GetEquipmentList(seen), RoomValueError);
    EXPECT_THROW(PhotonUtil::GetStats(seen), RoomValueError);
}

TEST_F(PhotonUtilTest, TheMasterWritesOnlyTheSlotOfAnotherPlayer) {
    // The second player writes a ping of its own first; it is there to be found intact after the
    // other player has written into the same table.
    PhotonUtil::SetPing(second.client, second.Actor(), 30);
    ASSERT_TRUE(Until([&] { return first.Sees(second.Actor(), PhotonUtil::PingKey); }));

    PhotonUtil::SetSpawnPointIndex(first.client, second.Actor(), 1);
    ASSERT_TRUE(Until([&] { return second.Sees(second.Actor(), PhotonUtil::SpawnPointIndexKey); }));
    EXPECT_EQ(PhotonUtil::GetSpawnPointIndex(second.Player(second.Actor())), 1);
    // Still 30: writing the spawn point adds one key to the player's table and does not replace
    // the table.
    EXPECT_EQ(PhotonUtil::GetPing(second.Player(second.Actor())), 30);
}

}  // namespace
}  // namespace quellmor

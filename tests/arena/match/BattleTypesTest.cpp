/*
 * Pins the format of room names: type, underscore, league number, where a negative league keeps
 * its sign, as in DuelScene_-1.
 */
#include <gtest/gtest.h>

#include "arena/match/BattleTypes.h"

namespace quellmor {
namespace {

TEST(BattleTypesTest, RoomNamesJoinTheArenaAndTheLeague) {
    EXPECT_EQ(RoomName(BattleType::DuelScene, 3), "DuelScene_3");
    EXPECT_EQ(RoomName(BattleType::ControlPointScene, 0), "ControlPointScene_0");
    EXPECT_EQ(RoomName(BattleType::DuelScene, -1), "DuelScene_-1");
}

}  // namespace
}  // namespace quellmor

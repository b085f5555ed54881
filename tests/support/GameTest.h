#pragma once

#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace quellmor {

/// A TestGame as the base of a test fixture.
class GameTest : public testing::Test, public TestGame {
protected:
    using TestGame::Run;
};

}  // namespace quellmor

#include <gmock/gmock.h>

#include "arena/scenes/ArenaLayout.h"

namespace quellmor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

TEST(BadgeSpreadTest, CrowdedBadgesSpreadRoundTheirMiddleAndTheRestStay) {
    struct Case {
        std::vector<float> centres;
        std::vector<float> spread;
        /// Of one unit each, and nothing left between, unless given.
        std::vector<float> widths = std::vector<float>(centres.size(), 1.0f);
        float margin = 0;
    };
    const Case cases[] = {
        // Far enough apart already.
        {{-2, 0, 1.5f}, {-2, 0, 1.5f}},
        // Two on one spot move apart evenly; the order given is kept, whatever their order in the field.
        {{0.4f, 0.4f}, {-0.1f, 0.9f}},
        {{0.8f, 0.2f}, {1.0f, 0.0f}},
        // A third joins the run that it crowds, which spreads round the mean of all three.
        {{0, 0.2f, 0.4f}, {-0.8f, 0.2f, 1.2f}},
        // Pushing a run apart makes it crowd its neighbour, which then joins it.
        {{0, 0, 1.5f}, {-0.5f, 0.5f, 1.5f}},
        {{0, 0, 1.4f}, {-0.53333f, 0.46667f, 1.46667f}},
        // A long name takes more room, and the margin is kept between the edges.
        {{0, 1.2f}, {-0.2f, 1.4f}, {2, 1}, 0.1f},
        {{0, 1.7f}, {0, 1.7f}, {2, 1}, 0.1f},
    };
    for (const Case& test : cases) {
        const std::vector<float> spread = SpreadApart(test.centres, test.widths, test.margin);
        ASSERT_EQ(spread.size(), test.spread.size());
        for (std::size_t index = 0; index < spread.size(); ++index)
            EXPECT_THAT(spread[index], FloatNear(test.spread[index], 1e-4f)) << index;
    }
    EXPECT_THAT(SpreadApart({}, {}, 0.1f), ElementsAre());
}

}  // namespace
}  // namespace quellmor

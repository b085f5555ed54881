/*
 * Exercises the life of pooled views: taking, releasing, surplus, outside destruction and
 * refilling. Destroyed objects vanish with the next frame, so the tests run one before looking at
 * handles or child counts.
 */
#include <gtest/gtest.h>

#include "core/pools/AbstractPool.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

struct View : Component {};

TEST(AbstractPool, ReusesTheOldestFreeViewAndDestroysTheSurplus) {
    TestEngine test;
    auto& pool = test.Spawn<AbstractPool<View>>([](auto& prepared) {
        prepared.maxPoolSize = 2;
        prepared.viewTemplate = [](Object& object) { object.Add<View>(); };
    });
    const Handle<View> views[] = {pool.Get(), pool.Get(), pool.Get()};
    // View 1 is released twice but may take only one of the two places; otherwise view 0 would be
    // surplus too, and not just view 2.
    for (const int index : {1, 1, 0, 2}) pool.ReleaseAndDisable(*views[index]);
    test.Frame();

    EXPECT_FALSE(views[2]);
    EXPECT_EQ(&pool.Get(), views[1].Get());
    // Get leaves the view inactive, so enabling it is up to the caller.
    EXPECT_FALSE(views[1]->Owner().Active());

    // A free view destroyed from outside must be passed over, so the next Get makes a new one.
    views[0]->Owner().Destroy();
    test.Frame();
    EXPECT_NE(&pool.Get(), views[1].Get());
    EXPECT_EQ(pool.Owner().ChildCount(), 2);
}

TEST(SceneObjectPool, IsToppedUpAtEachEnableAndPlacesViewsInTheWorld) {
    TestEngine test;
    auto& pool = test.Spawn<SceneObjectPool>([](auto& prepared) {
        prepared.initialPoolSize = 3;
        prepared.viewTemplate = [](Object& object) { object.SetActive(false); };
    });
    pool.Owner().position = {1, 1};
    Object& place = test.Root().AddChild();
    place.position = {5, 7};

    const Object& view = pool.GetAndEnableAtPosition(place);
    EXPECT_TRUE(view.ActiveInScene());
    // The pool's own offset of 1, 1 must not be added to the place.
    EXPECT_EQ(view.WorldPosition(), (Vec2{5, 7}));
    EXPECT_EQ(pool.FreeCount(), 2);

    pool.SetEnabled(false);
    pool.SetEnabled(true);
    EXPECT_EQ(pool.FreeCount(), 3);
}

}  // namespace
}  // namespace quellmor

/*
 * Tests collider queries, trigger volumes, the following camera and particle effects, each in a
 * small scene of its own. A helper spawns the colliders with a common scale; the other tests build
 * their objects directly. Time is advanced by running the engine, and the tests then read the
 * query result, the collected events, the camera or the number of painted vertices.
 */
#include <gmock/gmock.h>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Painter.h"
#include "platform/world/FollowCamera.h"
#include "platform/world/ParticleEffect.h"
#include "platform/world/TriggerVolume.h"
#include "support/TestAssets.h"

namespace quellmor {
namespace {

template <class T = Collider>
T& Place(TestEngine& game, Vec2 position, Collider::Shape shape, int layer = 0) {
    return game.Spawn<T>([&](T& collider) {
        collider.Owner().position = position;
        // The negative x mirrors the object and must not affect its extent: a box reaches 1 unit
        // from its centre to each side, and a circle has radius 1.
        collider.Owner().scale = {-2, 2};
        collider.shape = shape;
        collider.layer = layer;
    });
}

TEST(PhysicsTest, QueriesFindTheNearestColliderOfTheirLayers) {
    TestEngine game;
    Collider& box = Place(game, {5, 0}, Collider::Shape::Box, 1);
    Collider& circle = Place(game, {6, 0}, Collider::Shape::Circle, 3);
    Place(game, {2, 0}, Collider::Shape::Box, Physics::IgnoreRaycastLayer);
    const auto hit = [](const std::optional<RaycastHit>& found) { return found ? found->collider.Get() : nullptr; };
    Scene& scene = game.GetScene();

    // The box at 5 begins at 4. The direction has length 3, yet the distance is in world units,
    // and the nearer box at 2 is skipped because of its layer.
    EXPECT_FLOAT_EQ(Physics::Raycast(scene, {}, {3, 0})->distance, 4);
    // The mask admits layer 3 alone, so the ray passes the box and meets the circle at 6 - 1 = 5.
    EXPECT_FLOAT_EQ(Physics::Raycast(scene, {}, {1, 0}, 10, 1 << 3)->point.x, 5);
    EXPECT_EQ(hit(Physics::Raycast(scene, {}, {1, 0}, 3.9f)), nullptr);
    EXPECT_EQ(hit(Physics::Raycast(scene, {}, {-1, 0})), nullptr);
    // Box and circle overlap between 5 and 6; the one with the nearer centre is expected.
    EXPECT_EQ(hit(Physics::AtPoint(scene, {5.2f, 0})), &box);
    EXPECT_EQ(hit(Physics::AtPoint(scene, {5.8f, 0})), &circle);
    // The point lies within the circle's bounding square but about 1.27 from its centre, beyond
    // the radius.
    EXPECT_EQ(hit(Physics::AtPoint(scene, {6.9f, 0.9f})), nullptr);

    box.SetEnabled(false);
    EXPECT_EQ(hit(Physics::AtPoint(scene, {5.2f, 0})), &circle);
}

TEST(PhysicsTest, ATriggerReportsEachEntryAndExitOnce) {
    TestEngine game;
    auto& area = Place<TriggerVolume>(game, {}, Collider::Shape::Circle);
    Object& visitor = Place(game, {1.8f, 1.8f}, Collider::Shape::Box).Owner();
    std::string story;
    area.onEnter.Add(area, [&] { story += "in "; });
    // The handle is empty when the visitor left by being destroyed.
    area.onExit.Add(area, [&](const Handle<Collider>& other) { story += other ? "out " : "gone "; });

    // At first only the bounding squares overlap: the box's nearest corner (0.8, 0.8) is about
    // 1.13 from the centre. At 1.9 its side reaches 0.9, inside the radius of 1; at 3 it is out,
    // and at the origin in again.
    for (const Vec2 position : {Vec2{1.8f, 1.8f}, Vec2{1.9f, 0}, Vec2{3, 0}, Vec2{}}) {
        visitor.position = position;
        game.Run(0.1);
    }
    visitor.Destroy();
    game.Run(0.1);
    EXPECT_EQ(story, "in out in gone ");
}

TEST(FollowCameraTest, KeepsTheLivingTargetsInView) {
    TestEngine game;
    Object& left = game.Root().AddChild();
    Object& right = game.Root().AddChild();
    right.position = {8.8f, 3};
    game.Spawn<FollowCamera>([&](FollowCamera& follow) {
        follow.targets = {{left}, {right}};
        // The limits pin y to 0, although the midpoint of the targets is at 1.5.
        follow.limits = {{-100, 0}, {100, 0}};
        follow.widestZoom = 0.25f;
    });
    const Camera& camera = Camera::Of(game.GetScene());
    // Five seconds let the camera settle. At zoom 0.5 the view is 10.8 units wide, which holds the
    // 8.8 between the targets with 1 to spare on each side.
    game.Run(5);
    EXPECT_NEAR(camera.centre.x, 4.4f, 0.01f);
    EXPECT_EQ(camera.centre.y, 0);
    EXPECT_NEAR(camera.zoom, 0.5f, 0.01f);

    right.Destroy();
    game.Run(5);
    EXPECT_NEAR(camera.centre.x, 0, 0.01f);
    EXPECT_NEAR(camera.zoom, 1, 0.01f);
}

TEST(ParticleEffectTest, StopsOnceItsLastParticleIsGone) {
    const TemporaryFolder folder;
    Assets assets = AssetsOf(
        folder,
        {{"art/dot.svg", R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)"},
         {"effects/smoke.json", R"({"loop": true, "emitters": [{"picture": "dot", "burst": 3, "rate": 10}]})"}});
    TestEngine game(assets);
    Painter painter(assets.GetRasterizer());
    // A particle is painted as a quad of four vertices.
    const auto particles = [&] { return painter.Paint(game.GetScene()).Vertices().size() / 4; };

    auto& smoke = game.Root().AddChild().Add<ParticleEffect>("smoke", ParticleEffect::Ending::Deactivate);
    int stops = 0;
    smoke.onStopped.Add(smoke, [&] { ++stops; });
    // The burst gives 3, and the rate of 10 a second adds one each at 0, 0.1 and 0.2 seconds.
    game.Run(0.24);
    EXPECT_EQ(particles(), 3u + 3);
    // The burst is long gone, and 10 a second with a life of one second keeps 10 alive.
    game.Run(60);
    EXPECT_EQ(particles(), 10u);

    // Stopping ends the emission only. Half of the particles are still alive after 0.5 seconds,
    // and the callback and the deactivation wait for the last one.
    smoke.Stop();
    game.Run(0.5);
    EXPECT_EQ(particles(), 5u);
    EXPECT_EQ(stops, 0);
    game.Run(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(smoke.Owner().Active());
}

}  // namespace
}  // namespace quellmor

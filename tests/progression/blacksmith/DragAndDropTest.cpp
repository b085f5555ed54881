/*
 * Covers carrying a cell by pointer to a drop target, and the timed movements that fly objects to
 * a goal. The drag tests share a fixture with one registered cell and one target, and record what
 * the target receives. The movement tests build their own objects, keep each component disabled
 * while its fields are set, and enable it to start the flight.
 */
#include "presentation/ScreenTest.h"
#include "presentation/tween/SharedAnimator.h"
#include "progression/dragdrop/DragAndDrop.h"
#include "progression/dragdrop/Movement.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

/// A cell to carry and a drop target beside it, over a controller that covers the screen.
class DragAndDropTest : public ScreenTest {
protected:
    // Every quality gets a cell picture before the cell is built from the configuration.
    DragAndDropTest() {
        for (const Quality quality : ValuesOf<Quality>())
            configuration.inventoryItemSettings.push_back({quality, "ui/cell-common"});
        Object& screen =
            Show(ui::Stack({},
                           ui::Row({.gap = 100}, ui::InventoryItem("cell", configuration),
                                   ui::Node().Id("target").Size(80).Pointer(PointerMode::Block).With<Droppable>()),
                           ui::Node().At(Anchor::Fill).Name("carried").With<DragAndDropController>())
                     .Size(400));
        cell = screen.GetInChildren<InventoryItem>();
        cell->SetItem(NewItem("Sword"));
        target = screen.GetInChildren<Droppable>();
        controller = screen.GetInChildren<DragAndDropController>();
        controller->droppables = {target};
        // The controller was already enabled when the screen was shown, before it had a target.
        // Turning it off and on lets it start again with the list filled.
        controller->SetEnabled(false);
        controller->SetEnabled(true);
        controller->AddItem(cell->Owner());
        target->onItemDropped.Add(Root(), [this](Object& dropped) { received.emplace_back(dropped); });
    }

    // Uses the first widget seen under that name and throws if there is none on screen.
    Vec2 At(std::string_view name) const { return Seen(name).at(0).rect.Centre(); }

    void Drag(Vec2 from, Vec2 to) {
        InputRouter input = InputRouter::Of(GetScene());
        input.PointerDown(from);
        // Five equal moves with a frame after each make the drag gradual, and the last one ends
        // exactly on the target.
        for (int step = 1; step <= 5; ++step) {
            input.PointerMove(from + (to - from) * (static_cast<float>(step) / 5));
            Frame();
        }
        input.PointerUp(to);
        Frame();
    }

    Handle<InventoryItem> cell;
    Handle<Droppable> target;
    Handle<DragAndDropController> controller;
    std::vector<Handle<Object>> received;
};

// The cell itself stays in place; what travels is a separate object showing the same item. A copy
// that reaches the target stays alive as the target's, so one child remains after the second copy
// is discarded.
TEST_F(DragAndDropTest, ACopyDroppedOnATargetIsTheTargetsAndOneDroppedElsewhereIsThrownAway) {
    Drag(At("cell"), At("target"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->Require<InventoryItem>().Item(), cell->Item());
    EXPECT_NE(received[0].Get(), &cell->Owner());

    Drag(At("cell"), At("cell") + Vec2{0, 300});
    Frame();
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(controller->Owner().ChildCount(), 1u) << "only the copy that the target kept";
    EXPECT_TRUE(cell->Owner().Active());
}

TEST_F(DragAndDropTest, ADisabledCellCannotBePickedUpUntilItIsMarkedActive) {
    controller->MarkDisabled(cell->Owner());
    Drag(At("cell"), At("target"));
    EXPECT_TRUE(received.empty());
    controller->MarkActive(cell->Owner());
    Drag(At("cell"), At("target"));
    EXPECT_EQ(received.size(), 1u);

    // The constructor has already registered this cell, so adding it again must be reported as one
    // error.
    controller->AddItem(cell->Owner());
    EXPECT_EQ(TakeErrors().size(), 1u) << "registered twice";
}

TEST_F(DragAndDropTest, ACopyInHandGoesWhenItsSourceDoes) {
    InputRouter input = InputRouter::Of(GetScene());
    const Vec2 from = At("cell");
    input.PointerDown(from);
    // The pointer is moved but not released, so a copy is in hand when its source is removed. The
    // later release over the target must then deliver nothing.
    input.PointerMove(from + Vec2{40, 0});
    Frame();
    ASSERT_NE(controller->Item(), nullptr);
    controller->RemoveItem(cell->Owner());
    Frame();
    EXPECT_EQ(controller->Item(), nullptr);
    input.PointerUp(At("target"));
    Frame();
    EXPECT_TRUE(received.empty());
}

TEST_F(DragAndDropTest, AMovementWaitsItsDelayInStepsAndOneOfNoLengthNeverArrives) {
    Object& goal = Root().AddChild("goal");
    goal.position = {10, 0};
    int arrivals = 0;
    // Each flight is set up while disabled, so that the delay, duration and target are in place
    // when enabling starts it. The handler adds to the counter shared by both flights.
    const auto flight = [&](float delay, float duration) -> Movement& {
        Object& object = Root().AddChild();
        auto& movement = object.Add<Movement>();
        movement.SetEnabled(false);
        movement.delay = delay;
        movement.duration = duration;
        movement.target = goal;
        movement.onComplete.Add(Root(), [&] { ++arrivals; });
        movement.SetEnabled(true);
        return movement;
    };
    Movement& delayed = flight(0.1f, 0.1f);
    // A step is 0.02 seconds, so five steps use up the delay of 0.1 with no movement. The sixth
    // covers 0.02 of the 0.1 second flight, a fifth of the way, which puts x at 2 of 10.
    for (int step = 0; step < 5; ++step) engine.RunFrame(Time::FixedSeconds);
    EXPECT_EQ(delayed.Owner().position.x, 0);
    engine.RunFrame(Time::FixedSeconds);
    EXPECT_NEAR(delayed.Owner().position.x, 2, 0.01f);
    Run(0.2);
    EXPECT_EQ(delayed.Owner().position.x, 10);
    EXPECT_EQ(arrivals, 1);

    // A duration of zero neither jumps to the goal nor reports an arrival, even after a full
    // second.
    Movement& still = flight(0, 0);
    Run(1);
    EXPECT_EQ(still.Owner().position.x, 0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(DragAndDropTest, AStarterReportsOnceAfterTheLastOfItsFlights) {
    Object& goal = Root().AddChild("goal");
    goal.position = {5, 5};
    auto& starter = Root().AddChild("starter").Add<MovementStarter>();
    starter.SetEnabled(false);
    starter.movementDuration = 0.1f;
    starter.scaleDuration = 0.1f;
    // Builds the parts of one flight: a movement to the goal, a scale run by the scene's shared
    // animator, and the entry that ties them together. The same recipe serves for the entry and
    // for its copy.
    const auto entry = [&goal](Object& object) {
        auto& each = object.Add<MovementStarterEntry>();
        auto& movement = object.Add<Movement>();
        movement.target = goal;
        each.movement = movement;
        each.scale = object.Add<Scale>();
        each.scale->gameAnimator = SharedAnimator::Instance(object.GetScene());
    };
    for (int i = 0; i < 3; ++i) {
        Object& object = starter.Owner().Spawn([&](Object& made) {
            entry(made);
            made.Require<MovementStarterEntry>().copy = entry;
            // Only the entry's own movement is held still here; the recipe in copy leaves the
            // movement enabled.
            made.Require<Movement>().SetEnabled(false);
        });
        object.position = {static_cast<float>(i), 0};
        starter.entries.emplace_back(object.Require<MovementStarterEntry>());
    }
    int completed = 0;
    starter.onMovementCompleted.Add(Root(), [&] { ++completed; });
    starter.SetEnabled(true);
    // Entries begin at zero scale once the starter is enabled and are back at full size by the
    // end.
    EXPECT_EQ(starter.entries[0]->Owner().scale, Vec2{});
    Run(0.5);
    // Three flights end, but the starter reports completion once.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(starter.entries[2]->Owner().scale, (Vec2{1, 1}));
}

}  // namespace
}  // namespace quellmor

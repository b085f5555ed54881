/*
 * Carries a scale, a colour, a coordinate or a world position to an end value over time. The
 * factories at the bottom wrap a description of the property, Field or WorldPosition, in a
 * PropertyTween, which takes its clock from TimedAnimation. On a frame the tween asks whether the
 * property still exists, notes the start, advances the clock and writes the blend. The
 * descriptions hold no timing.
 */
#include "presentation/tween/PropertyTweens.h"

#include <optional>

#include "presentation/tween/TimedAnimation.h"

namespace quellmor {
namespace {

enum class WhenGone { End, WaitOut };

/// The rule that these tweens share. A Property has a Value type and says whether what it needs still exists,
/// where it starts and ends, and how to write it.
template <class Property>
class PropertyTween final : public TimedAnimation {
public:
    PropertyTween(Property property, float duration, WhenGone whenGone)
        : TimedAnimation(duration), _property(std::move(property)), _whenGone(whenGone) {}

    // This may come before the first frame, since the end value needs no start. Step also calls it
    // once the target is gone; then the test skips the write and only the clock ends.
    void Complete() override {
        TimedAnimation::Complete();
        if (_property.Exists()) _property.Write(_property.End());
    }

private:
    void Step(float deltaTime) override {
        if (_property.Exists()) {
            // AtStart holds until some time has passed, so after a frame with a delta of zero the
            // start is read again. The read must come before Advance, which moves the clock off
            // zero.
            if (AtStart()) _start = _property.Start();
            Advance(deltaTime);
            // The end is asked for anew on each frame, so a moving goal is followed while the
            // start stays fixed. From 1 to 2 over 0.2 s, a first frame of 0.05 s writes 1.25.
            _property.Write(Between(_start, _property.End()));
        } else if (_whenGone == WhenGone::WaitOut) {
            Advance(deltaTime);
        } else {
            Complete();
        }
    }

    Property _property;
    WhenGone _whenGone;
    typename Property::Value _start{};
};

template <class Property>
AnimationPtr Tween(Property property, float duration, WhenGone whenGone = WhenGone::End) {
    return std::make_shared<PropertyTween<Property>>(std::move(property), duration, whenGone);
}

template <class Target, class T>
struct Field {
    using Value = T;

    Handle<Target> target;
    // Serves both reading and writing, so it must return a reference into the target itself.
    T& (*of)(Target&);
    T to;
    std::optional<T> from = std::nullopt;

    bool Exists() const { return static_cast<bool>(target); }
    T Start() const { return from.value_or(of(*target)); }
    T End() const { return to; }
    void Write(T value) const { of(*target) = value; }
};

struct WorldPosition {
    using Value = Vec2;

    Handle<Object> source;
    /// In place of the point.
    std::optional<Handle<Object>> followed;
    Vec2 point;

    // An empty `followed` means that `point` is the goal. One that is set but whose object is gone
    // makes the property count as gone.
    bool Exists() const { return source && (!followed || *followed); }
    Vec2 Start() const { return source->WorldPosition(); }
    Vec2 End() const { return followed ? (*followed)->WorldPosition() : point; }
    void Write(Vec2 value) const { source->SetWorldPosition(value); }
};

Vec2& ScaleOf(Object& object) {
    return object.scale;
}

}  // namespace

AnimationPtr ScaleAnimation::Create(Handle<Object> target, Vec2 toScale, float duration) {
    return Tween(Field<Object, Vec2>{std::move(target), ScaleOf, toScale}, duration);
}

AnimationPtr ScaleAnimation::Create(Handle<Object> target, Vec2 fromScale, Vec2 toScale, float duration) {
    return Tween(Field<Object, Vec2>{std::move(target), ScaleOf, toScale, fromScale}, duration);
}

AnimationPtr ColorAnimation::Create(Handle<Graphic> target, Color to, float duration) {
    const auto colorOf = [](Graphic& graphic) -> Color& { return graphic.color; };
    return Tween(Field<Graphic, Color>{std::move(target), colorOf, to}, duration);
}

AnimationPtr LocalMoveXAnimation::Create(Handle<Object> target, float toX, float duration) {
    // Refers to x alone, so a tween of y can run on the same object at the same time.
    const auto xOf = [](Object& object) -> float& { return object.position.x; };
    return Tween(Field<Object, float>{std::move(target), xOf, toX}, duration);
}

AnimationPtr LocalMoveYAnimation::Create(Handle<Object> target, float toY, float duration) {
    const auto yOf = [](Object& object) -> float& { return object.position.y; };
    return Tween(Field<Object, float>{std::move(target), yOf, toY}, duration);
}

AnimationPtr RelativeTransition::Create(Handle<Object> source, Handle<Object> target, float duration) {
    return Tween(WorldPosition{std::move(source), std::move(target), {}}, duration, WhenGone::WaitOut);
}

AnimationPtr TargetPointTransition::Create(Handle<Object> source, Vec2 target, float duration) {
    return Tween(WorldPosition{std::move(source), std::nullopt, target}, duration, WhenGone::WaitOut);
}

}  // namespace quellmor

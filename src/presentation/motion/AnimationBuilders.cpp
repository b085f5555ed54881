/*
 * Turns the settings of each builder into a new animation. Most settings are read when
 * CreateAnimation is called, so a later change to them counts from the next run.
 */
#include "presentation/motion/AnimationBuilders.h"

#include "presentation/motion/Resizing.h"
#include "presentation/tween/PropertyTweens.h"
#include "presentation/tween/SimpleAnimations.h"

namespace quellmor {

AnimationPtr DurationAnimationBuilder::CreateAnimation() {
    return DurationAnimation::Create(duration);
}

AnimationPtr FramesDelayAnimationBuilder::CreateAnimation() {
    return FramesDelayAnimation::Create(frames);
}

AnimationPtr ExecuteActionAnimationComponentBuilder::CreateAnimation() {
    // The callback uses this component when the step runs, after this method has returned, so it
    // is tied to the component.
    return ActionAnimation::Create(TiedTo(*this, [this] { action.Raise(); }));
}

AnimationPtr DestroyObjectAnimationComponentBuilder::CreateAnimation() {
    // Captures a copy of the handle and not the builder, and tests it only when the step runs, so
    // an object that has gone by then is passed over.
    return ActionAnimation::Create([object = destroyable] {
        if (object) object->Destroy();
    });
}

AnimationPtr ScaleAnimationBuilder::CreateAnimation() {
    return ScaleAnimation::Create(target, from, to, duration);
}

AnimationPtr Vector2InterpolationAnimationBuilder::CreateAnimation() {
    return Resizing(target, fromSize, toSize, duration);
}

}  // namespace quellmor

#pragma once

#include "platform/engine/Visual.h"
#include "platform/graphics/Camera.h"

namespace quellmor {

template <class Visit>
void WalkVisible(Object& object, ViewState view, Visit& visit) {
    view.opacity *= object.opacity * object.pose.opacity;
    if (view.opacity <= 0) return;
    view.matrix = view.matrix * object.LocalMatrix();
    for (const Visual* visual : object.Visuals()) {
        if (!visual->Enter(view)) return;
    }
    visit(object, view);
    for (Object* child : object.ActiveChildren()) WalkVisible(*child, view, visit);
}

/// Calls visit(object, view) for all that can be seen, parents first. Drawing and the pointer share this
/// walk, so they never disagree. The visit must not change the tree.
template <class Visit>
void WalkVisible(Scene& scene, Visit visit) {
    const Viewport& viewport = scene.GetEngine().viewport;
    const ViewState view{.matrix = Camera::Of(scene).WorldToPixels(viewport),
                         .pixelScale = viewport.Scale(),
                         .clip = viewport.StagePixels()};
    WalkVisible(scene.Root(), view, visit);
}

}  // namespace quellmor

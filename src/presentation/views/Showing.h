/*
 * Switches whole lists of objects or canvases on or off.
 */
#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

namespace quellmor {

using ObjectList = std::vector<Handle<Object>>;
using CanvasList = std::vector<Handle<Canvas>>;

// Handles are used without a test, so they must be live; an empty list changes nothing.
inline void SetShown(const ObjectList& objects, bool shown) {
    for (const Handle<Object>& object : objects) object->SetActive(shown);
}

inline void SetShown(const CanvasList& canvases, bool shown) {
    for (const Handle<Canvas>& canvas : canvases) canvas->SetEnabled(shown);
}

}  // namespace quellmor

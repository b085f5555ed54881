#pragma once

#include "presentation/kit/Basics.h"
#include "presentation/notifications/NotificationController.h"

namespace quellmor {

/// Adds the NotificationController with all its texts, to an object that has no transform.
NotificationController& AddNotifications(Object& object);

namespace ui {

/// A TextNotification of that look, hidden until it is shown. The clip moves the look as "body", and its event
/// "Destroy" ends the text, or returns it to the pool that made it. The label that is written is the one named
/// "text", or else the first.
Node FloatingText(Node look, std::string clip, Canvas::Mode mode = Canvas::Mode::Nested);

}  // namespace ui
}  // namespace quellmor

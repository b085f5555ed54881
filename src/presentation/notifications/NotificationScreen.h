#pragma once

#include "presentation/kit/Basics.h"
#include "presentation/notifications/NotificationController.h"

namespace quellmor {

/// Adds the NotificationController with all its texts, to an object that has no transform.
NotificationController& AddNotifications(Object& object);

/// Adds a place for stacked texts, counted from the middle of the parent's top edge, with room for so many.
Object& AddNoticeStack(Object& parent, Vec2 offset, int room, float gap);

namespace ui {

/// A TextNotification of that look, hidden until it is shown. The clip moves the look as "body", and its event
/// "Destroy" ends the text, or returns it to the pool that made it. The label that is written is the one named
/// "text", or else the first.
Node FloatingText(Node look, std::string clip, Canvas::Mode mode = Canvas::Mode::Nested);
/// A FloatingText to be made in a place of AddNoticeStack.
Node StackedText(Node look, std::string clip);

}  // namespace ui
}  // namespace quellmor

#pragma once

#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"
#include "presentation/kit/Basics.h"

namespace quellmor::ui {

/// An on-off Toggle.
Node Switch(std::string id);
/// A radio Toggle, dark until it is chosen.
Node Choice(std::string id, Node content);
Node Slider(std::string id);
/// A Slider that only shows its value, as a bar.
Node Meter(std::string id, float height);

inline constexpr const char* FieldPicture = "ui/field";
inline constexpr const char* FieldErrorPicture = "ui/field-error";

/// A TextInput, whose first Image is its background.
Node Field(std::string id, Text placeholder);
/// A multiline Field for a longer text: it wraps, and grows with it up to `maxHeight`, then scrolls.
Node TextArea(std::string id, Text placeholder, float maxHeight);

/// As tall as its content until the room runs out; let it Grow in a column. Its thumb shows when there is more, in
/// the padding to its right.
Node Scroll(Node content);

}  // namespace quellmor::ui

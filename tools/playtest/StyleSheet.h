#pragma once

namespace quellmor {

class Object;

/// A scene with every widget of the kit, for looking at a change to it.
void BuildStyleSheet(Object& root);

}  // namespace quellmor

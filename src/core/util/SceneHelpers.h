#pragma once

#include <array>
#include <string_view>

#include "platform/engine/Object.h"

namespace quellmor::Utils {

/// The first object of that name below the parent, depth first, or none.
Object* FindChild(std::string_view name, const Object& parent);

/// For anything that is drawn with a colour.
void SetOpacity(float alpha, auto& graphic) {
    graphic.color.a = alpha;
}

/// The constant acceleration that covers the displacement in the duration, for a float or a Vec2.
template <class T>
constexpr T Acceleration(T velocity, T displacement, float duration) {
    return (displacement - velocity * duration) * 2.0f / (duration * duration);
}

using GridPoint = std::array<float, 3>;

/// Reads three whole numbers written "x:y:z"; throws for anything else.
GridPoint Parse(std::string_view text);
/// The largest of the differences along the axes, rounded.
int Distance(const GridPoint& a, const GridPoint& b);
inline int Distance(std::string_view a, std::string_view b) {
    return Distance(Parse(a), Parse(b));
}

}  // namespace quellmor::Utils

/*
 * Searches the object tree by name, and reads and compares grid points.
 */
#include "core/util/SceneHelpers.h"

#include <charconv>

#include "platform/base/Numbers.h"

namespace quellmor::Utils {

Object* FindChild(std::string_view name, const Object& parent) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (Object* found = parent.Child(i).Find(name)) return found;
    }
    return nullptr;
}

GridPoint Parse(std::string_view text) {
    GridPoint point{};
    const char* at = text.begin();
    for (float& coordinate : point) {
        int number = 0;
        const auto [end, error] = std::from_chars(at, text.end(), number);
        const bool isLast = &coordinate == &point.back();
        // A colon must follow the first two numbers and the end of the text the third, so "1:2"
        // and "1:2:3:4" both throw. The end is tested first, because *end may not be read there.
        const bool endsWell = end == text.end() ? isLast : !isLast && *end == ':';
        if (error != std::errc{} || !endsWell)
            throw std::invalid_argument(fmt::format("\"{}\" is not a point", text));
        coordinate = static_cast<float>(number);
        if (!isLast) at = end + 1;
    }
    return point;
}

// A diagonal counts as one step: from 0:0:0 to 3:-5:1 is 5.
int Distance(const GridPoint& a, const GridPoint& b) {
    return RoundToInt(std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])}));
}

}  // namespace quellmor::Utils

/*
 * Evaluates keyed curves by finding the two keys around a time and blending their values along an
 * easing shape.
 */
#include "platform/assets/Curve.h"

#include <algorithm>

#include "platform/base/Geometry.h"

namespace quellmor {
namespace {

float Eased(Ease ease, float t) {
    const float rest = t - 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - rest * rest;
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Runs from 0 to 1 but passes 1 on the way: 0.5 gives 1.0875.
        case Ease::Back: return 1 + rest * rest * (2.7f * rest + 1.7f);
        case Ease::Hold: return 0;
    }
    return t;
}

}  // namespace

// The curve must not be empty. With keys [0, 1] and [2, 5], time 1 gives 3 when linear.
float Evaluate(const Curve& curve, float time, Ease ease) {
    // Strictly later, so of keys that share a time the last one counts, and the division below has
    // a span above zero.
    const auto next = std::ranges::find_if(curve, [=](const auto& key) { return key[0] > time; });
    if (next == curve.begin()) return curve.front()[1];
    if (next == curve.end()) return curve.back()[1];
    const auto& from = *std::prev(next);
    const auto& to = *next;
    return Lerp(from[1], to[1], Eased(ease, (time - from[0]) / (to[0] - from[0])));
}

bool IsWellFormed(const Curve& curve) {
    return !curve.empty() && std::ranges::all_of(curve, [](const auto& key) { return key.size() == 2; }) &&
           std::ranges::is_sorted(curve, {}, [](const auto& key) { return key[0]; });
}

}  // namespace quellmor

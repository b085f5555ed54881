#pragma once

#include <vector>

#include "platform/base/Reflect.h"

namespace quellmor {

/// How a value travels between two keys. Back overshoots a little; Hold jumps at the later key.
QUELLMOR_ENUM(Ease, Linear, In, Out, InOut, Back, Hold);

/// Keys as [time, value] pairs in rising time. Before the first and after the last the value stands still.
using Curve = std::vector<std::vector<float>>;

float Evaluate(const Curve& curve, float time, Ease ease = Ease::Linear);
bool IsWellFormed(const Curve& curve);

}  // namespace quellmor

#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace quellmor {

struct LoadAdRequest {
    std::string adSource;
    /// Only when the advertisement was watched to the end.
    std::function<void()> onComplete;
    /// Once the attempt is over, watched or not.
    std::function<void()> onFinished;
};

/// Rewarded advertisements, which the economy provides.
class AdsController : public Component {
public:
    /// False for a request made while another is under way: it is dropped, and neither of its callbacks runs.
    virtual bool LoadAd(LoadAdRequest request) = 0;
};

}  // namespace quellmor

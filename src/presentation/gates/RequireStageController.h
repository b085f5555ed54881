#pragma once

#include <string>

#include "core/util/Singleton.h"

namespace quellmor {

/// Tells the player which stage opens what they have just tried.
class RequireStageController final : public Singleton<RequireStageController> {
public:
    std::string requireStageLocalizationKey = "Errors.RequireStage";

    void PublishStageRequired(int requiredStage) const;
};

}  // namespace quellmor

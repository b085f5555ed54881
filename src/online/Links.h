#pragma once

#include "online/BuildSettings.h"
#include "platform/ui/Node.h"

namespace quellmor::ui {

/// A link that opens a page in the browser. With an empty address it is hidden.
Node WebLink(std::string id, std::string textKey, std::string url);

/// The terms of use and the privacy policy, side by side.
Node PolicyLinks(const BuildSettings& build);

}  // namespace quellmor::ui

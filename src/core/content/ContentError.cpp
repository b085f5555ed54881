/*
 * Turns faults into readable lines and bundles them into one exception.
 */
#include "core/content/ContentError.h"

namespace quellmor {
namespace {

std::string Describe(const std::vector<ContentFault>& faults) {
    std::string text = "The content has faults:";
    for (const ContentFault& fault : faults) text += "\n  " + fault.Text();
    return text;
}

}  // namespace

std::string ContentFault::Text() const {
    return (file.empty() ? "" : file + ": ") + (path.empty() ? "" : path + ": ") + problem;
}

// The base is initialised before _faults, so Describe reads the list before it is moved away.
ContentError::ContentError(std::vector<ContentFault> faults)
    : std::runtime_error(Describe(faults)), _faults(std::move(faults)) {}

}  // namespace quellmor

#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Reflect.h"

namespace quellmor {

/// What a publisher sets for their build, in content/build.json. The game offers no link whose address is empty.
struct BuildSettings {
    std::string playFabTitleId;
    std::string termsUrl;
    std::string privacyUrl;
    std::string communityUrl;
    std::string storeUrl;
    QUELLMOR_FIELDS(playFabTitleId, termsUrl, privacyUrl, communityUrl, storeUrl)

    /// An address that starts with "/" is a page of the server.
    static BuildSettings Load(const std::filesystem::path& file, std::string_view serverUrl);
};

}  // namespace quellmor

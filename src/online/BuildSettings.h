#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Reflect.h"
#include "presentation/views/PlatformBuildSupport.h"

namespace quellmor {

/// What a publisher sets for their build, in content/build.json. The game offers no link whose address is empty.
struct BuildSettings {
    std::string playFabTitleId;
    std::string termsUrl;
    std::string privacyUrl;
    std::string communityUrl;
    std::string storeUrl;
    /// The store or portal that this build is for.
    Platform platform = Platform::GooglePlay;
    QUELLMOR_FIELDS(playFabTitleId, termsUrl, privacyUrl, communityUrl, storeUrl, platform)

    /// An address that starts with "/" is a page of the server.
    static BuildSettings Load(const std::filesystem::path& file, std::string_view serverUrl);
};

}  // namespace quellmor

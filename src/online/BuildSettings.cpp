/*
 * Reads the build's settings and puts the server's address before each of the four URLs that
 * starts with a slash.
 */
#include "online/BuildSettings.h"

#include "platform/base/Files.h"
#include "platform/json/Records.h"

namespace quellmor {

BuildSettings BuildSettings::Load(const std::filesystem::path& file, std::string_view serverUrl) try {
    auto settings = FromJsonText<BuildSettings>(ReadFile(file), JsonStyle::Content);
    // Without this, a server address ending in "/" would join "/terms" as "//terms".
    if (serverUrl.ends_with('/')) serverUrl.remove_suffix(1);
    for (std::string* url :
         {&settings.termsUrl, &settings.privacyUrl, &settings.communityUrl, &settings.storeUrl}) {
        if (url->starts_with('/')) url->insert(0, serverUrl);
    }
    return settings;
} catch (const JsonError& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

}  // namespace quellmor

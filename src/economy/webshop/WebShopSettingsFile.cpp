/*
 * Turns the file's JSON text into settings; a JsonError leaves as a runtime_error whose message
 * starts with the path.
 */
#include "economy/webshop/WebShopSettingsFile.h"

#include "platform/base/Files.h"
#include "platform/json/Records.h"

namespace quellmor {

WebShopSettings LoadWebShopSettings(const std::filesystem::path& file) try {
    return FromJsonText<WebShopSettings>(ReadFile(file), JsonStyle::Content);
} catch (const JsonError& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

}  // namespace quellmor

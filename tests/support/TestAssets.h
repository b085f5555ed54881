#pragma once

#include <map>

#include "platform/assets/Assets.h"
#include "platform/base/Files.h"
#include "support/TestEngine.h"

namespace quellmor {

/// Assets made of a test's own files, given as path and text.
inline Assets AssetsOf(const TemporaryFolder& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        ReplaceFile(folder.Path() / path, text);
    }
    return {folder.Path(), TestEngine::GameAssets().GetRasterizer()};
}

}  // namespace quellmor

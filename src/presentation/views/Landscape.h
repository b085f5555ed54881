#pragma once

namespace quellmor {

/// The pictures of the meadow, from the back to the front. Each covers the tallest stage.
inline constexpr const char* LandscapeLayers[] = {"landscape/sky",   "landscape/mountains", "landscape/hills",
                                                  "landscape/trees", "landscape/ground",    "landscape/foreground"};

}  // namespace quellmor

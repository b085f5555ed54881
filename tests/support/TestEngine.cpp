/*
 * Wires an engine to in-memory devices and steps it by hand, with the manual clock moved just
 * before each frame.
 */
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/base/Numbers.h"
#include "platform/raster/VectorRasterizer.h"

namespace quellmor {

// The watch is the first member and so is destroyed last: errors logged while the engine shuts
// down still fail the test.
TestEngine::ErrorWatch::~ErrorWatch() {
    for (const std::string& line : log.Take(Log::Level::Error)) ADD_FAILURE() << "Logged error: " << line;
}

TestEngine::TestEngine() : TestEngine(GameAssets()) {}

TestEngine::TestEngine(Assets& assets)
    : engine({clock, preferences, credentials, desktop, assets, mixer, "test-device", 1}) {}

Assets& TestEngine::GameAssets() {
    static VectorRasterizer rasterizer(FontFolder());
    static Assets assets(ContentFolder(), rasterizer);
    return assets;
}

void TestEngine::Frame(double seconds) {
    clock.Advance(seconds);
    engine.RunFrame(seconds);
}

void TestEngine::Run(double seconds) {
    // The number of frames is rounded, so a time below half a step runs none.
    for (int frames = RoundToInt(seconds / Time::FixedSeconds); frames > 0; --frames) Frame();
}

}  // namespace quellmor

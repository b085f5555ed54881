#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include "platform/base/Numbers.h"

namespace quellmor {

TestEngine::ErrorWatch::~ErrorWatch() {
    for (const std::string& line : log.Take(Log::Level::Error)) ADD_FAILURE() << "Logged error: " << line;
}

TestEngine::TestEngine() : engine({clock, preferences, credentials, desktop, "test-device", 1}) {}

void TestEngine::Frame(double seconds) {
    clock.Advance(seconds);
    engine.RunFrame(seconds);
}

void TestEngine::Run(double seconds) {
    for (int frames = RoundToInt(seconds / Time::FixedSeconds); frames > 0; --frames) Frame();
}

}  // namespace quellmor

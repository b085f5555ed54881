#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/Engine.h"

namespace quellmor {

/// Shows an engine's scene with OpenGL, and passes it the mouse, touches, keys and the window's notices.
class Window {
public:
    /// A resizable window that fits the desktop. Throws, in words meant for the player, when there is no display.
    explicit Window(Assets& assets);
    /// A window that needs no display, for screenshots.
    Window(Assets& assets, Vec2 offscreenPixels);
    ~Window();

    /// Closing the window, SIGINT and SIGTERM all ask the engine to quit.
    void PassEvents(Engine& engine);
    void Show(Engine& engine);
    void SaveScreenshot(Engine& engine, const std::filesystem::path& pngFile);

private:
    class Surface;
    std::unique_ptr<Surface> _surface;
};

/// Runs frames at the engine's frame-rate cap until it asks to quit.
void RunInWindow(Engine& engine, Window& window);

}  // namespace quellmor

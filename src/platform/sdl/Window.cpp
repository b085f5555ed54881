/*
 * Owns the game's window and drives its frames. Both constructors set SDL's hints before they
 * build the Surface, because the video driver is chosen when the subsystem starts. RunInWindow
 * then repeats three steps: PassEvents refreshes the viewport and hands on input, the engine runs
 * a frame for the time that has passed, and Show draws it.
 */
#include "platform/sdl/Window.h"

#include <thread>

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/WindowEvents.h"

namespace quellmor {
namespace {

constexpr const char* NoDisplay = "Quellmor needs a display, and none could be opened";
constexpr const char* IconPicture = "icons/soul";
constexpr float LargestShareOfDesktop = 0.9f;

Vec2 FittingSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Viewport::DesignSize;
    // The height decides and the width keeps the design's proportions: a usable height of 1000
    // gives a window 900 high.
    return Viewport::DesignSize * (desktop.h * LargestShareOfDesktop / Viewport::DesignSize.y);
}

SDL_Window* Open(std::optional<Vec2> offscreenPixels) {
    const Vec2 size = offscreenPixels ? *offscreenPixels : FittingSize();
    SDL_Window* window =
        SDL_CreateWindow("Quellmor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                         RoundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) ThrowSdlError("Cannot open a window with OpenGL");
    return window;
}

void SetIcon(SDL_Window& window, Assets& assets) {
    Bitmap icon = assets.GetRasterizer().DrawSvg(ReadFile(assets.GetPicture(IconPicture).file), 128);
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL keeps its own
    // copy for the window, so both can go at the end.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(&window, surface.get());
}

}  // namespace

class Window::Surface {
public:
    Surface(Assets& assets, std::optional<Vec2> offscreenPixels)
        : window(Open(offscreenPixels)), renderer(*window, assets.GetRasterizer()) {}

    // The order of these members matters. The subsystem starts first, then the window opens, then
    // the renderer attaches to it; destruction runs backwards.
    SdlSubsystem video{SDL_INIT_VIDEO, NoDisplay};
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Renderer renderer;
};

Window::Window(Assets& assets) {
    // Left to itself, SDL falls back to a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _surface = std::make_unique<Surface>(assets, std::nullopt);
    SDL_SetWindowMinimumSize(_surface->window.get(), 180, 320);
    SetIcon(*_surface->window, assets);
}

Window::Window(Assets& assets, Vec2 offscreenPixels) {
    // At this priority the hint also beats an SDL_VIDEODRIVER environment variable, which would
    // win over a default one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _surface = std::make_unique<Surface>(assets, offscreenPixels);
}

Window::~Window() = default;

void Window::PassEvents(Engine& engine) {
    SDL_PumpEvents();
    // Read after pumping, so that a resize already counts when pointer positions are scaled below.
    engine.viewport.pixels = _surface->renderer.OutputSize();
    int pointsWide = 0;
    SDL_GetWindowSize(_surface->window.get(), &pointsWide, nullptr);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_RENDER_DEVICE_RESET) _surface->renderer.TexturesLost();
        // Mouse positions come in points: 1600 pixels across a window of 800 points make a factor
        // of 2.
        PassEvent(event, engine.viewport.pixels.x / std::max(1, pointsWide), engine);
    }
}

void Window::Show(Engine& engine) {
    if (engine.Paused()) return;
    _surface->renderer.Draw(engine.GetScene());
    _surface->renderer.Present();
}

// Unlike Show, draws even while the engine is paused, and does not present, so the pixels are
// still there to read.
void Window::SaveScreenshot(Engine& engine, const std::filesystem::path& pngFile) {
    _surface->renderer.Draw(engine.GetScene());
    _surface->renderer.SavePng(pngFile);
}

void RunInWindow(Engine& engine, Window& window) {
    using Steady = std::chrono::steady_clock;
    Steady::time_point lastFrame = Steady::now();
    Steady::time_point due = lastFrame;
    while (!engine.QuitRequested()) {
        const Steady::time_point now = Steady::now();
        window.PassEvents(engine);
        // The exchange stores this pass's start and returns the previous one, so the frame's time
        // includes the sleep.
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        window.Show(engine);

        // Counting from the last due time keeps the pace even: at a cap of 50, frames fall due 20
        // ms apart however long each took within that. After an overrun the due time moves up to
        // the present, so no burst of frames follows to catch up.
        due = std::max(due + Steady::duration(std::chrono::seconds(1)) / engine.frameRateCap, Steady::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace quellmor

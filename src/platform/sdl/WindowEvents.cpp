/*
 * Translates SDL's events into calls on the engine and its input router. PassEvent sorts them by
 * type, scales pointer positions to pixels, and sends window notices through PassNotice and key
 * presses through KeyOf. Typed characters arrive separately as text input, so keys serve only for
 * editing, moving and commands.
 */
#include "platform/sdl/WindowEvents.h"

#include <optional>

#include "platform/ui/input/InputRouter.h"

namespace quellmor {
namespace {

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // By position too, so that it works with a Russian layout.
    const bool v = key.sym == SDLK_v || (key.sym > 0x7F && key.scancode == SDL_SCANCODE_V);
    // Letters outside ASCII have a sym above 0x7F: a Russian layout gives U+043C on the V key, and
    // there the scancode decides. On a Latin layout the sym alone counts, so the same key on
    // Dvorak, which types k, does not paste.
    if ((v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT))) return Key::Paste;
    switch (key.sym) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

void PassNotice(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: engine.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: engine.SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.onFocus.RaiseIsolated(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A button held now may be released where this window cannot see it, so the router is
            // told to let go before the focus listeners run.
            InputRouter::Of(engine.GetScene()).PointerLost();
            engine.onFocus.RaiseIsolated(false);
            break;
        default: break;
    }
}

}  // namespace

// SDL reports the first finger as the left mouse button, so touch needs no cases of its own.
void PassEvent(const SDL_Event& event, float pixelsPerPoint, Engine& engine) {
    InputRouter input = InputRouter::Of(engine.GetScene());
    // At 1.5 pixels to the point, (100, 40) becomes (150, 60).
    const auto pixel = [=](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint;
    };
    switch (event.type) {
        case SDL_QUIT: engine.RequestQuit(); break;
        case SDL_WINDOWEVENT: PassNotice(event.window, engine); break;
        case SDL_MOUSEMOTION: input.PointerMove(pixel(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions of a notch that touchpads and smooth wheels
            // send.
            input.Wheel(pixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(pixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(pixel(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and repeats are not filtered out, so
            // holding Backspace presses it again and again.
            if (const auto key = KeyOf(event.key.keysym)) input.PressKey(*key);
            break;
        default: break;
    }
}

}  // namespace quellmor

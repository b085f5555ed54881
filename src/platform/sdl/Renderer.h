#pragma once

#include "platform/base/Owned.h"
#include "platform/engine/Viewport.h"
#include "platform/graphics/Painter.h"
#include "platform/sdl/Sdl.h"

namespace quellmor {

/// Keeps the atlas pages as textures and draws a scene's list with them.
class Renderer {
public:
    Renderer(SDL_Window& window, Rasterizer& rasterizer);

    Vec2 OutputSize() const;
    void Draw(Scene& scene);
    void Present() { SDL_RenderPresent(_renderer.get()); }
    /// What was drawn since the last Present.
    void SavePng(const std::filesystem::path& file) const;
    void TexturesLost();

private:
    void Upload(const AtlasUpload& upload);
    void DrawMargins(const Viewport& viewport) const;

    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    std::vector<Owned<SDL_Texture, SDL_DestroyTexture>> _pages;
    Painter _painter;
};

}  // namespace quellmor

/*
 * Turns a scene into pixels through SDL's renderer. Draw has the painter turn the scene into a
 * list of triangles, copies new atlas pictures into page textures, then clears, shades the margins
 * and renders the list batch by batch. The textures and the painter's atlas must agree on page
 * numbers, so losing the textures empties both together. SavePng reads back what Draw left, so it
 * has to run before Present.
 */
#include "platform/sdl/Renderer.h"

#include <SDL_image.h>

#include "platform/engine/Engine.h"

namespace quellmor {
namespace {

constexpr SDL_Color Backdrop{0x14, 0x0F, 0x28, 0xFF};
constexpr SDL_Color MarginGlow{0x32, 0x2A, 0x5C, 0xFF};

// Expects colours already multiplied by their alpha, so the source counts in full: a stored red of
// 0.5 at alpha 0.5 over a red of 0.2 gives 0.5 + 0.2 * 0.5 = 0.6. SDL's ordinary blend mode would
// multiply by alpha a second time and darken soft edges.
SDL_BlendMode PremultipliedAlpha() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Renderer::Renderer(SDL_Window& window, Rasterizer& rasterizer)
    : _renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED)), _painter(rasterizer) {
    if (!_renderer) ThrowSdlError("Quellmor needs OpenGL, which this display does not offer");
}

Vec2 Renderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    // Never below 1 by 1, even when the query fails and leaves both at zero.
    return {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

void Renderer::TexturesLost() {
    _pages.clear();
    _painter.GetAtlas().Clear();
}

void Renderer::Upload(const AtlasUpload& upload) {
    // A page's first upload is in its corner. After the atlas was cleared, page numbers start over.
    if (upload.x == 0 && upload.y == 0) {
        // Drops this page and any later ones left from before a clear, so that the new texture
        // lands at index upload.page. With three old pages, a first upload for page 0 empties the
        // list.
        _pages.resize(upload.page);
        _pages.emplace_back(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              upload.pageWidth, upload.pageHeight));
        if (!_pages.back()) ThrowSdlError("Cannot create a texture");
        SDL_SetTextureBlendMode(_pages.back().get(), PremultipliedAlpha());
        SDL_SetTextureScaleMode(_pages.back().get(), SDL_ScaleModeLinear);
    }
    const Bitmap& bitmap = upload.bitmap;
    const SDL_Rect area{upload.x, upload.y, bitmap.width, bitmap.height};
    // The pitch is in bytes: four for each pixel, with no gap between rows.
    SDL_UpdateTexture(_pages[upload.page].get(), &area, bitmap.pixels.data(), bitmap.width * 4);
}

void Renderer::DrawMargins(const Viewport& viewport) const {
    const Rect stage = viewport.StagePixels();
    const float height = viewport.pixels.y;
    // Each pair runs from the window's edge to the stage's edge. With 1000 pixels across and the
    // stage from 300 to 700, the strips are 0 to 300 and 1000 to 700. Where the stage reaches the
    // edge, the strip has no width and nothing shows.
    for (const auto& [outer, inner] : {std::pair{0.0f, stage.min.x}, std::pair{viewport.pixels.x, stage.max.x}}) {
        const SDL_Vertex corners[] = {{{outer, 0}, Backdrop},
                                      {{inner, 0}, MarginGlow},
                                      {{inner, height}, MarginGlow},
                                      {{outer, height}, Backdrop}};
        constexpr int Triangles[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(_renderer.get(), nullptr, corners, std::size(corners), Triangles, std::size(Triangles));
    }
}

void Renderer::Draw(Scene& scene) {
    const DrawList& list = _painter.Paint(scene);
    // Painting can add pictures to the atlas, so the uploads are taken after Paint and before a
    // batch draws from their page.
    for (const AtlasUpload& upload : _painter.GetAtlas().TakeUploads()) Upload(upload);

    SDL_SetRenderDrawColor(_renderer.get(), Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
    SDL_RenderClear(_renderer.get());
    DrawMargins(scene.GetEngine().viewport);

    for (const DrawBatch& batch : list.Batches()) {
        // Taken inside the loop because front() needs at least one vertex, and a list without
        // batches may have none.
        const Vertex& first = list.Vertices().front();
        constexpr int Stride = sizeof(Vertex);
        // Position, colour and uv lie interleaved in Vertex, so all three start in the first
        // vertex and share one stride. The indices count from the start of the whole array, which
        // is why each batch passes all the vertices.
        SDL_RenderGeometryRaw(_renderer.get(), _pages[batch.page].get(), &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), Stride, &first.uv.x, Stride,
                              static_cast<int>(list.Vertices().size()), &list.Indices()[batch.first], batch.count,
                              sizeof(int));
    }
}

void Renderer::SavePng(const std::filesystem::path& file) const {
    const Vec2 size = OutputSize();
    const Owned<SDL_Surface, SDL_FreeSurface> shot(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 24, SDL_PIXELFORMAT_RGB24));
    // The tests stop at the first failure, so the later calls never touch a null surface and SDL's
    // error text belongs to the step that failed.
    if (!shot ||
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        ThrowSdlError("Cannot write " + file.string());
    }
}

}  // namespace quellmor

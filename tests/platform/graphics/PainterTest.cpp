/*
 * Checks the painter through the draw list it builds, without a window. Each test sets up a small
 * scene, runs a frame, paints it, and reads vertices, batches or atlas uploads. The painter lives
 * as long as the test, so its atlas carries over from one painting to the next, which the
 * rasterising test relies on.
 */
#include <gmock/gmock.h>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Painter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/world/SortingGroup.h"
#include "platform/world/Sprite.h"
#include "support/TestEngine.h"

namespace quellmor {
namespace {

struct PainterTest : testing::Test {
    const DrawList& Paint() {
        game.Frame();
        return painter.Paint(game.GetScene());
    }

    /// In square pixels.
    float CoveredArea() {
        // Takes half the cross product of two sides for each triangle, with abs so that winding
        // does not matter. Overlapping triangles count twice, so this suits scenes with a single
        // picture.
        const DrawList& list = Paint();
        float area = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](std::size_t n) { return list.Vertices()[list.Indices()[i + n]].position; };
            const Vec2 a = corner(1) - corner(0);
            const Vec2 b = corner(2) - corner(0);
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    TestEngine game;
    Painter painter{TestEngine::GameAssets().GetRasterizer()};
};

TEST_F(PainterTest, LayersAreSortedAndShareADrawCall) {
    // The mark ends up in the blue channel, which is read back below as color component 2.
    const auto marked = [](int mark) { return Color::Rgb(mark); };
    // Spawned first and with a lower order than any group, yet expected last: screens go over the
    // world whatever their order. The two groups of order 7 keep the order of their creation.
    game.Root().Spawn(ui::Screen(-5, ui::Node().Background("", marked(4))));
    for (const auto& [order, mark] : {std::pair{7, 2}, {-1, 1}, {7, 3}}) {
        Object& group = game.Root().AddChild();
        group.Add<SortingGroup>(order);
        group.AddChild().Add<Sprite>("icons/coin").color = marked(mark);
    }

    const DrawList& list = Paint();
    std::vector<int> marks;
    // A picture here is two triangles, so every sixth index begins a new one.
    for (std::size_t i = 0; i < list.Indices().size(); i += 6)
        marks.push_back(list.Vertices()[list.Indices()[i]].color[2]);
    EXPECT_THAT(marks, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(PainterTest, FillsCoverTheirShare) {
    Handle<Image> image;
    game.Root().Spawn(ui::Screen(0, ui::Node().Size(200, 100).With<Image>().Into(image)));
    // The area must be the given share of 200 by 100: a radial fill of 0.625 covers 12,500 square
    // pixels, and a fill of 0 covers none.
    const std::tuple<const char*, Image::Fill, float> cases[] = {{"ui/panel", Image::Fill::Bar, 1},
                                                                 {"ui/bar-green", Image::Fill::Bar, 0.05f},
                                                                 {"icons/coin", Image::Fill::Bar, 0.3f},
                                                                 {"icons/coin", Image::Fill::Radial, 0.625f},
                                                                 {"icons/coin", Image::Fill::Radial, 0}};
    for (const auto& [picture, fill, amount] : cases) {
        image->SetPicture(picture);
        image->fill = fill;
        image->fillAmount = amount;
        EXPECT_NEAR(CoveredArea(), 200 * 100 * amount, 1) << picture;
    }
}

TEST_F(PainterTest, NothingIsDrawnInTheMargins) {
    game.engine.viewport.pixels = {1280, 720};
    Object& huge = game.Root().AddChild();
    huge.scale = {40, 40};
    huge.rotation = 30;
    huge.Add<Sprite>("ui/rounded");
    // The playing area is 9 by 16, so a height of 720 leaves a width of 405 and the rest of the
    // 1280 is margin. The sprite is large enough to cover it all and is turned, so the cut runs
    // across slanted triangles.
    EXPECT_NEAR(CoveredArea(), 405 * 720, 1);
}

TEST_F(PainterTest, ArtIsRasterisedOnceForTheWindowsPixels) {
    game.Root().Spawn(ui::Screen(0, ui::Node().Size(40).With<Image>("icons/coin")));
    const auto uploadedWidths = [&] {
        Paint();
        std::vector<int> widths;
        // Taking the uploads also empties the list, so each call sees only new ones. The 2 pixels
        // taken off the width are a border around the art.
        for (const AtlasUpload& upload : painter.GetAtlas().TakeUploads())
            widths.push_back(upload.bitmap.width - 2);
        return widths;
    };
    EXPECT_THAT(uploadedWidths(), testing::ElementsAre(40));
    // Camera zoom does not touch the size of a screen's art, so nothing new is drawn.
    Camera::Of(game.GetScene()).zoom = 0.5f;
    EXPECT_THAT(uploadedWidths(), testing::IsEmpty());
    // Here the icon of size 40 covers 80 pixels, so it is rasterised again instead of stretched.
    game.engine.viewport.pixels = {1080, 2400};
    EXPECT_THAT(uploadedWidths(), testing::ElementsAre(80));
}

}  // namespace
}  // namespace quellmor

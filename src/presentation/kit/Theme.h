#pragma once

#include "platform/ui/text/TextLayout.h"

/// Every colour, size and type style that a screen uses. The gradients and outlines of the widgets are in their
/// pictures, under content/art/ui.
namespace quellmor::Theme {

inline constexpr Color Ink = Color::Rgb(0x2A1A2E);
inline constexpr Color Night = Color::Rgb(0x1F1A3D);
inline constexpr Color Panel = Color::Rgb(0x4B3F82);
inline constexpr Color Backdrop = Color::Rgb(0x140F28).WithAlpha(0.7f);
inline constexpr Color Well = Color::Rgb(0xDCBB80);
inline constexpr Color Trim = Color::Rgb(0xFFCF4A);
inline constexpr Color Select = Color::Rgb(0x2A72E0);
inline constexpr Color Alert = Color::Rgb(0xC22645);

inline constexpr Color Muted = Color::Rgb(0xC9C0F2);
inline constexpr Color Highlight = Color::Rgb(0xFFE97A);
inline constexpr Color OnPaper = Color::Rgb(0x5A3A2A);
inline constexpr Color MutedOnPaper = Color::Rgb(0x9A7B5C);
inline constexpr Color LinkOnPaper = Color::Rgb(0x1D4CAB);
inline constexpr Color OnDisabled = Color::Rgb(0x464B61);

/// The tints of floating figures.
inline constexpr Color Fiery = Color::Rgb(0xFF9A3C);
inline constexpr Color Steel = Color::Rgb(0xBFD8FF);
inline constexpr Color Experience = Color::Rgb(0x7FE6FF);
inline constexpr Color Gem = Color::Rgb(0xFFA6DE);
inline constexpr Color Loss = Color::Rgb(0xFF8A7C);

/// Between siblings, inside panels and at the screen's edge, and between sections.
inline constexpr float Gap = 8;
inline constexpr float Padding = 12;
inline constexpr float SectionGap = 20;

inline constexpr float TapTarget = 44;
inline constexpr float ButtonHeight = 52;
inline constexpr float CellSize = 80;
inline constexpr float PopupWidth = 500;
/// The bar of the main screen's windows along the bottom edge, and its square buttons.
inline constexpr float NavigationHeight = 92;
inline constexpr float NavigationButton = 78;

/// The draw orders of screen canvases.
namespace Order {
inline constexpr int Field = 0;
inline constexpr int Hud = 10;
inline constexpr int Popup = 100;
inline constexpr int Notice = 1000;
/// For a canvas in the world: over every figure, and still under the screens.
inline constexpr int OverWorld = 30000;
}  // namespace Order

constexpr TextStyle Outlined(Font font, float size) {
    return {.font = font, .size = size, .outline = size >= 28 ? 3.0f : 2.0f, .outlineColor = Ink};
}

/// The title font has old-style numerals: keep digits out of these two.
inline constexpr TextStyle Title = Outlined(Font::Title, 30);
inline constexpr TextStyle Heading = Outlined(Font::Title, 24);

inline constexpr TextStyle Critical = Outlined(Font::Strong, 34);
inline constexpr TextStyle Damage = Outlined(Font::Strong, 22);
inline constexpr TextStyle ButtonText = Outlined(Font::Strong, 20);
inline constexpr TextStyle LabelText = Outlined(Font::Strong, 16);
inline constexpr TextStyle SmallLabel = Outlined(Font::Strong, 14);
inline constexpr TextStyle TinyLabel = Outlined(Font::Strong, 12);

inline constexpr TextStyle Body{.size = 14};
inline constexpr TextStyle Caption{.size = 12, .color = Muted};
inline constexpr TextStyle PaperLabel{.font = Font::Strong, .size = 16, .color = OnPaper, .align = Align::Start};
inline constexpr TextStyle PaperBody{.size = 15, .color = OnPaper, .wrap = true};

}  // namespace quellmor::Theme

// Display: the screen the game is shown on, as one value. The world holds the one copy
// (World::GetDisplay); the platform publishes it when the window opens and whenever its drawable
// changes (World::SetDisplay), and input, the UI and the renderer read it there. A world that no
// platform publishes to (headless runs, tests, a template's own world) has the default.
//
//   framebuffer   the whole drawable, in pixels (screenshots read all of it)
//   game area     where the game is drawn in it: the whole framebuffer up to 3:4, a 3:4 strip in
//                 its middle when wider (a pillarbox). Pointer positions, the camera and the
//                 canvases count pixels of the game area, from its lower-left corner.
//   canvas        kCanvasWidth units across the game area, as tall as its aspect asks.
// Depends on: engine/core/Math.
#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace Engine {

struct Display {
    // The one default: the window a desktop run opens without a size (9:16).
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // Canvas units across the game area; the height follows the aspect (1920 on 9:16).
    static constexpr float kCanvasWidth = 1080.f;

    int framebufferWidth = kDefaultWidth;
    int framebufferHeight = kDefaultHeight;
    int gameX = 0;              // the game area's left edge in the framebuffer, pixels
    int width = kDefaultWidth;  // the game area, pixels
    int height = kDefaultHeight;

    // A framebuffer that is all game area (offscreen pictures, tests, headless runs).
    static Display Whole(int rWidth, int rHeight) {
        Display d;
        d.framebufferWidth = d.width = std::max(1, rWidth);
        d.framebufferHeight = d.height = std::max(1, rHeight);
        return d;
    }
    // A window's drawable: the game is portrait, so a framebuffer wider than 3:4 shows it in its
    // middle and the sky at the sides, and no layout is ever stretched across a landscape screen.
    static Display ForFramebuffer(int rWidth, int rHeight) {
        Display d = Whole(rWidth, rHeight);
        const int widest = (d.framebufferHeight * 3 + 2) / 4;
        if (d.framebufferWidth > widest) {
            d.width = widest;
            d.gameX = (d.framebufferWidth - widest) / 2;
        }
        return d;
    }

    // The current world's display (World::Current), for game code; the default without a world.
    static const Display& Current();

    // Pixels per canvas unit.
    float CanvasScale() const { return float(width) / kCanvasWidth; }
    // The canvas in units: kCanvasWidth wide, the game area's aspect.
    Vec2 CanvasSize() const { return {kCanvasWidth, kCanvasWidth * float(height) / float(width)}; }
    bool IsPillarboxed() const { return width != framebufferWidth; }

    bool operator==(const Display&) const = default;
};

}  // namespace Engine

// UiPainter: draws the widgets of engine/ui (Image, Text under each active Canvas) into the
// frame's UiDrawList, canvases by sort order and, within one, in hierarchy order: children over
// their parent, later siblings over earlier ones. A canvas's units become pixels at the drawn
// screen's width over the canvas's reference width (the width kept, the aspect taken).
// Depends on: engine/ui, UiDrawList.
#pragma once

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;
class UiDrawList;
class World;

class UiPainter {
public:
    // Adds every visible widget of rWorld; rScreenWidth/Height in pixels.
    void Paint(World& rWorld, UiDrawList& rList, int rScreenWidth, int rScreenHeight);

private:
    void Collect(SceneObject* rObject);
    std::vector<Canvas*> mCanvases;
    std::vector<Graphic*> mGraphics;
};

}  // namespace Engine

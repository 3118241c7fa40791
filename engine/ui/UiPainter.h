// UiPainter: draws the widgets of engine/ui (Image, Text under each active Canvas) into the
// frame's UiDrawList, canvases by sort order and, within one, in hierarchy order: children over
// their parent, later siblings over earlier ones. A canvas's units become pixels at its own
// scale (Canvas::GetScaleFactor: the world's display across the canvas's reference width).
// Depends on: engine/ui, engine/render (UiDrawList, the font atlas, the pictures, TextMesh).
#pragma once

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;
class UiDrawList;
class World;

// Rasterises into the font atlas, ahead of the first frame that shows them, the glyphs and icons
// of the texts, emoji images and 3D labels in the trees under rRoots, inactive objects included
// (templates' prototypes are inactive): texts at their canvas size times rCanvasScale (screen
// pixels per canvas unit), as a frame at that scale asks for them. For start-up work on another
// thread while nothing else uses the atlas.
void WarmGlyphs(const std::vector<SceneObject*>& rRoots, float rCanvasScale);

class UiPainter {
public:
    // Adds every visible widget of rWorld, each canvas at its own scale.
    void Paint(World& rWorld, UiDrawList& rList);
    // Adds rGraphic (an Image or a Text) alone, at the list's current scale, as a frame draws it:
    // where a layout check looks for what a widget really covers (a text's letters, an emoji's
    // bitmap) rather than its rectangle.
    static void PaintGraphic(const Graphic& rGraphic, UiDrawList& rList);

private:
    void Collect(SceneObject* rObject);
    std::vector<Canvas*> mCanvases;
    std::vector<Graphic*> mGraphics;
};

}  // namespace Engine

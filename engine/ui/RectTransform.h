// RectTransform: the rectangle of a widget, a component next to the object's Transform.
//
// The rectangle is placed inside its parent's rectangle (the nearest ancestor with a RectTransform,
// or the canvas): anchorMin/anchorMax pick a region of the parent in fractions of its size, sizeDelta
// is added to that region's size, anchoredPosition moves the pivot away from the pivot's point in the
// region. The Transform's local scale scales the rectangle (and its children) about the pivot.
// Rotation is not taken into account by the UI. Depends on: engine/core.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

namespace Engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // canvas units (before the parents' scales)
    Vec2 sizeDelta{100, 100};     // canvas units

    // The rectangle in canvas units from the canvas's lower-left corner, after anchors, parents
    // and local scales. A canvas object's rectangle is the whole canvas.
    UIRect GetCanvasRect() const;
    // The rectangle in this element's own units (parents' scales not applied), relative to the
    // parent's rectangle origin; what layout groups work in.
    UIRect GetRect() const;
    // The factor from this element's own units to canvas units (the product of the local scales
    // of it and its parents).
    Vec2 GetCanvasScale() const;
    // The same factor for the parent's units: canvas delta / this = change of anchoredPosition.
    Vec2 GetParentCanvasScale() const;
    // Helpers for code that sets a fixed size whatever the anchors.
    void SetSize(Vec2 rSize);
    // The canvas this element draws on (nearest ancestor with a Canvas); nullptr when none.
    Canvas* GetCanvas() const;

    template <class V>
    static void Describe(V& v) {
        v.Field("anchorMin", &RectTransform::anchorMin);
        v.Field("anchorMax", &RectTransform::anchorMax);
        v.Field("pivot", &RectTransform::pivot);
        v.Field("anchoredPosition", &RectTransform::anchoredPosition);
        v.Field("sizeDelta", &RectTransform::sizeDelta);
    }

    // Where a rectangle sits: its rect in local units and the map local -> canvas (scale, offset).
    struct Frame {
        UIRect rect;
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
    };
    Frame ResolveFrame() const;
    // The frame the children of rObject are placed in (a canvas, a rectangle, or a plain object
    // between them that passes its parent's frame through).
    static Frame FrameOfParent(const SceneObject* rObject);

    // While one lives, each rectangle is resolved once and its frame handed out again: for a
    // reader that changes no rectangle while it reads many, such as the painter's walk over every
    // widget of a frame, which would otherwise resolve each ancestor again for every descendant.
    // A pass begun inside another one changes nothing. On one thread, for that thread.
    class ResolvePass {
    public:
        ResolvePass();
        ~ResolvePass();
        ResolvePass(const ResolvePass&) = delete;
        ResolvePass& operator=(const ResolvePass&) = delete;

    private:
        bool mOwns = false;
    };

private:
    mutable Frame mPassFrame;         // the frame resolved in pass mPassStamp
    mutable uint64_t mPassStamp = 0;  // 0: none
};

}  // namespace Engine

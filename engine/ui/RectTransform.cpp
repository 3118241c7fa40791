/*
 * Turns anchors, pivot, sizes and local scales into a rectangle plus a scale and offset to canvas
 * units. ResolveFrame gets the parent's frame from FrameOfParent, which calls ResolveFrame on the
 * nearest ancestor rectangle, so the recursion climbs to a canvas or the top of the hierarchy.
 * During a ResolvePass each object keeps its frame, stamped with the pass number.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
thread_local uint64_t tPass = 0;      // the pass running on this thread; 0: none
// Only counts up, so frames stamped in this thread's earlier passes go stale without being
// cleared.
thread_local uint64_t tLastPass = 0;  // the last one begun

RectTransform::Frame CanvasFrame(const Canvas* rCanvas) {
    RectTransform::Frame f;
    if (rCanvas)
        f.rect = rCanvas->GetRect();
    else
        f.rect = {0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    return f;
}
}  // namespace

RectTransform::Frame RectTransform::FrameOfParent(const SceneObject* rObject) {
    // Objects without a rectangle between two widgets pass their parent's frame through.
    for (const Transform* t = rObject->GetTransform()->GetParent(); t; t = t->GetParent()) {
        const SceneObject* o = t->GetObject();
        if (auto* c = o->GetComponent<Canvas>()) return CanvasFrame(c);
        if (auto* r = o->GetComponent<RectTransform>()) return r->ResolveFrame();
    }
    return CanvasFrame(nullptr);
}

RectTransform::ResolvePass::ResolvePass() {
    // A nested pass leaves mOwns false, so its destructor does not end the outer one.
    if (tPass != 0) return;
    tPass = ++tLastPass;
    mOwns = true;
}

RectTransform::ResolvePass::~ResolvePass() {
    if (mOwns) tPass = 0;
}

RectTransform::Frame RectTransform::ResolveFrame() const {
    if (tPass != 0 && mPassStamp == tPass) return mPassFrame;
    if (auto* c = GetObject()->GetComponent<Canvas>()) return CanvasFrame(c);
    Frame parent = FrameOfParent(GetObject());
    const UIRect& p = parent.rect;
    // Anchors 0 and 1 in a parent 1080 wide, sizeDelta -40 and pivot 0.5 give size 1040, pivot at
    // 540 and left edge at 20.
    Vec2 aMin = p.Min() + anchorMin * p.Size();
    Vec2 aMax = p.Min() + anchorMax * p.Size();
    Vec2 size = (aMax - aMin) + sizeDelta;
    Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
    Vec2 lowerLeft = pivotPos - size * pivot;
    Vec3 s3 = GetTransform()->GetLocalScale();
    Vec2 s{s3.x, s3.y};

    Frame f;
    f.rect = {lowerLeft.x, lowerLeft.y, size.x, size.y};
    // A point q of this rectangle sits at pivotPos + s * (q - pivotPos) in the parent's units.
    f.scale = parent.scale * s;
    // Keeps the pivot fixed: scale 0.5 about 100 in an unscaled parent gives offset 50, and 50 +
    // 0.5 * 100 is 100 again.
    f.offset = parent.offset + parent.scale * (pivotPos - s * pivotPos);
    if (tPass != 0) {
        mPassFrame = f;
        mPassStamp = tPass;
    }
    return f;
}

UIRect RectTransform::GetRect() const { return ResolveFrame().rect; }

UIRect RectTransform::GetCanvasRect() const {
    Frame f = ResolveFrame();
    Vec2 a = f.offset + f.scale * f.rect.Min();
    Vec2 b = f.offset + f.scale * (f.rect.Min() + f.rect.Size());
    // A negative scale swaps the corners, hence min and fabs.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Vec2 RectTransform::GetCanvasScale() const { return ResolveFrame().scale; }

Vec2 RectTransform::GetParentCanvasScale() const { return FrameOfParent(GetObject()).scale; }

void RectTransform::SetSize(Vec2 rSize) {
    Frame parent = FrameOfParent(GetObject());
    // Inverts the size sum in ResolveFrame: 1000 wanted across a stretched 1080 stores -80.
    sizeDelta = rSize - (anchorMax - anchorMin) * parent.rect.Size();
}

Canvas* RectTransform::GetCanvas() const { return GetObject()->GetComponentInParent<Canvas>(); }

}  // namespace Engine

/*
 * Scrolls a content rectangle behind a viewport by changing its anchoredPosition. Rectangles are
 * compared in canvas units, and each movement is divided by the scale of the content's parent
 * before it is stored. Drags go through MoveContent and the normalised setters through
 * SetNormalized; both report through onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetObject()->GetComponent<RectTransform>();
}

float ScrollRect::GetNormalized(int rAxis) const {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return 0;
    UIRect cr = c->GetCanvasRect(), vr = v->GetCanvasRect();
    float hidden = rAxis == 0 ? cr.width - vr.width : cr.height - vr.height;
    // Content that fits has nothing to scroll; this also avoids dividing by zero.
    if (hidden <= 0) return 0;
    float shift = rAxis == 0 ? vr.x - cr.x : vr.y - cr.y;
    // With the viewport at 100, 200 wide, and content at 10, 500 wide, 300 units are hidden and
    // the shift is 90, giving 0.3. The result is not clamped, so content placed out of range reads
    // below 0 or above 1.
    return shift / hidden;
}

void ScrollRect::SetNormalized(int rAxis, float rValue) {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return;
    UIRect cr = c->GetCanvasRect(), vr = v->GetCanvasRect();
    float hidden = rAxis == 0 ? cr.width - vr.width : cr.height - vr.height;
    if (hidden <= 0) return;
    // The inverse of GetNormalized: 0.3 of 300 hidden units puts the content's start at 100 - 90 =
    // 10. The horizontal and vertical flags are not consulted here; they limit dragging only.
    float want = (rAxis == 0 ? vr.x : vr.y) - Math::Clamp01(rValue) * hidden;
    float now = rAxis == 0 ? cr.x : cr.y;
    Vec2 delta{0, 0};
    delta[rAxis] = want - now;
    Vec2 scale = c->GetParentCanvasScale();
    if (scale[rAxis] == 0) return;
    c->anchoredPosition[rAxis] += delta[rAxis] / scale[rAxis];
    onValueChanged.Invoke(GetNormalizedPosition());
}

float ScrollRect::GetHorizontalNormalizedPosition() const { return GetNormalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float rValue) { SetNormalized(0, rValue); }
float ScrollRect::GetVerticalNormalizedPosition() const { return GetNormalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float rValue) { SetNormalized(1, rValue); }

void ScrollRect::MoveContent(Vec2 rCanvasDelta) {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return;
    Vec2 scale = c->GetParentCanvasScale();
    UIRect cr = c->GetCanvasRect(), vr = v->GetCanvasRect();
    Vec2 before = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical) || scale[axis] == 0) continue;
        float lo = axis == 0 ? cr.x : cr.y;
        float size = axis == 0 ? cr.width : cr.height;
        float vlo = axis == 0 ? vr.x : vr.y;
        float vsize = axis == 0 ? vr.width : vr.height;
        // The content's start may go from the viewport's start back to where its end meets the
        // viewport's end; a content smaller than the viewport stays where it is.
        float minLo = std::min(vlo, vlo + vsize - size);
        float maxLo = vlo;
        // Both bounds are widened to include the current position. Content already out of range is
        // thus not snapped back, though it can't move further out, and the lower bound never
        // exceeds the upper, as std::clamp requires. With a viewport of 100..300 and 500-wide
        // content at 10, the range is -200..100, so a drag of 150 stops at 100.
        float target = std::clamp(lo + rCanvasDelta[axis], std::min(minLo, lo), std::max(maxLo, lo));
        if (size <= vsize) target = lo;
        c->anchoredPosition[axis] += (target - lo) / scale[axis];
    }
    // Compared after both axes, so one drag step fires at most one event, and none when fully
    // blocked.
    if (c->anchoredPosition != before) onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& rData) {
    if (!IsActiveAndEnabled()) return;
    (void)rData;
    mDragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& rData) {
    // Checked on each move, so a view disabled in mid-drag stops scrolling.
    if (!mDragging || !IsActiveAndEnabled()) return;
    MoveContent(rData.canvasDelta);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { mDragging = false; }

}  // namespace Engine

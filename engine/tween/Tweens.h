// Tweens: how game code starts tweens in the current world. Every call returns a Tween handle
// for chaining and keeping:
//
//     Tweens::AnchorPosY(mMain, 955.f, 0.5f).OnComplete([this] { OpenBegin(); });
//     mBarTween = Tweens::SliderValue(mBar, 1.f, 1.f).SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Yoyo);
//     mBarTween.Kill();  // stops where it is, no completion call
//     Tweens::PunchScale(mMoney, Vec3(0.2f), 0.1f, 1, 1.f);
//
// Rules: a tween starts from the value its getter reads when it is started, first moves in the
// next tween phase (after this frame's timed sequences), advances by game time, uses Ease::OutQuad unless told
// otherwise, and is bound to a target: when the target is destroyed the tween stops without calling its setter or its
// completion. Value types: float, Vec2, Vec3, Vec4, Color.
//
// The UI shortcuts (AnchorPos, Tint, SliderValue) are templates over any component with the
// accessors they name, so this module does not depend on the widget layer. Depends on engine/core.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenModule.h"

#include <type_traits>

namespace Engine {

namespace Tweens {

// The value type a getter returns.
template <class G>
using ValueOf = std::decay_t<std::invoke_result_t<G&>>;

// Starts a tween in the current world's tween module; an error line and an inert handle when the
// world has none.
Tween Start(TweenDef&& rDef);

// ---- by getter and setter ----------------------------------------------------------------------

// Tweens whatever rGet reads and rSet writes to rEnd over rDuration seconds. rTarget bounds the
// tween's life (the component or object the getter and setter reach into).
template <class G, class S>
requires Tweenable<ValueOf<G>> && std::is_invocable_v<S&, ValueOf<G>> Tween To(TweenTarget rTarget, G rGet, S rSet,
                                                                               const ValueOf<G>& rEnd,
                                                                               float rDuration) {
    using T = ValueOf<G>;
    TweenDef def;
    def.accessor = TweenAccessor::Make<T>(std::move(rGet), std::move(rSet));
    def.target = rTarget;
    def.components = TweenValue<T>::kCount;
    TweenValue<T>::Write(rEnd, def.end);
    def.duration = rDuration;
    return Start(std::move(def));
}

// ---- transforms ----------------------------------------------------------------------------------

// World position to rEnd.
Tween Move(Transform* rTransform, Vec3 rEnd, float rDuration);
// World height (y) to rEnd; x and z are left as they are each step.
Tween MoveY(Transform* rTransform, float rEnd, float rDuration);
// Local position to rEnd.
Tween LocalMove(Transform* rTransform, Vec3 rEnd, float rDuration);
// Local scale to rEnd, or to (rEnd, rEnd, rEnd).
Tween Scale(Transform* rTransform, Vec3 rEnd, float rDuration);
Tween Scale(Transform* rTransform, float rEnd, float rDuration);
// Local vertical scale (y) to rEnd; x and z are left as they are each step.
Tween ScaleY(Transform* rTransform, float rEnd, float rDuration);
// Shakes the local scale by rPunch and back: rVibrato swings to and fro (at least 1), each
// smaller than the one before; rElasticity (0..1) is how far the swings go past the rest scale
// to the other side. Ends exactly at the scale it started from. Eases linearly unless told.
Tween PunchScale(Transform* rTransform, Vec3 rPunch, float rDuration, int rVibrato = 10, float rElasticity = 1.f);

// ---- widgets, by their accessors -----------------------------------------------------------------

template <class R>
concept HasAnchoredPosition = std::is_base_of_v<Component, R> && requires(R& r, Vec2 v) {
    { r.GetAnchoredPosition() } -> std::convertible_to<Vec2>;
    r.SetAnchoredPosition(v);
};
template <class R>
concept HasColor = std::is_base_of_v<Component, R> && requires(R& r, Color c) {
    { r.GetColor() } -> std::convertible_to<Color>;
    r.SetColor(c);
};
template <class R>
concept HasValue = std::is_base_of_v<Component, R> && requires(R& r, float v) {
    { r.GetValue() } -> std::convertible_to<float>;
    r.SetValue(v);
};

// Anchored position of a rectangle to rEnd.
template <HasAnchoredPosition R>
Tween AnchorPos(R* rRect, Vec2 rEnd, float rDuration) {
    return To(
        rRect, [rRect] { return Vec2(rRect->GetAnchoredPosition()); },
        [rRect](Vec2 v) { rRect->SetAnchoredPosition(v); }, rEnd, rDuration);
}
// Anchored y to rEnd; x is left as it is each step.
template <HasAnchoredPosition R>
Tween AnchorPosY(R* rRect, float rEnd, float rDuration) {
    return To(
        rRect, [rRect] { return float(Vec2(rRect->GetAnchoredPosition()).y); },
        [rRect](float y) {
            Vec2 p = rRect->GetAnchoredPosition();
            p.y = y;
            rRect->SetAnchoredPosition(p);
        },
        rEnd, rDuration);
}
// Colour of an image or text (all four channels) to rEnd.
template <HasColor R>
Tween Tint(R* rWidget, Color rEnd, float rDuration) {
    return To(
        rWidget, [rWidget] { return Color(rWidget->GetColor()); }, [rWidget](Color c) { rWidget->SetColor(c); }, rEnd,
        rDuration);
}
// Value of a slider to rEnd.
template <HasValue R>
Tween SliderValue(R* rSlider, float rEnd, float rDuration) {
    return To(
        rSlider, [rSlider] { return float(rSlider->GetValue()); }, [rSlider](float v) { rSlider->SetValue(v); }, rEnd,
        rDuration);
}

}  // namespace Tweens

}  // namespace Engine

// TweenAccessor: how a tween reads and writes the value it animates, without a virtual class per
// property and without a heap block per tween. A getter/setter pair is stored inline when it is
// small and trivially copyable (lambdas that capture a pointer or two, which is what every
// shortcut makes); anything bigger is boxed once when the tween starts. Values travel as up to
// four floats (float, Vec2, Vec3, Vec4, Color). Internal to engine/tween.
#pragma once

#include "engine/core/Math.h"

#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

// How a tweenable value type maps to floats. Specialised for the types the engine tweens.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static constexpr int kCount = 1;
    static void Write(float rValue, float* rOut) { rOut[0] = rValue; }
    static float Read(const float* rIn) { return rIn[0]; }
};
template <>
struct TweenValue<Vec2> {
    static constexpr int kCount = 2;
    static void Write(Vec2 rValue, float* rOut) { rOut[0] = rValue.x, rOut[1] = rValue.y; }
    static Vec2 Read(const float* rIn) { return {rIn[0], rIn[1]}; }
};
template <>
struct TweenValue<Vec3> {
    static constexpr int kCount = 3;
    static void Write(Vec3 rValue, float* rOut) { rOut[0] = rValue.x, rOut[1] = rValue.y, rOut[2] = rValue.z; }
    static Vec3 Read(const float* rIn) { return {rIn[0], rIn[1], rIn[2]}; }
};
template <>
struct TweenValue<Vec4> {
    static constexpr int kCount = 4;
    static void Write(Vec4 rValue, float* rOut) {
        rOut[0] = rValue.x, rOut[1] = rValue.y, rOut[2] = rValue.z, rOut[3] = rValue.w;
    }
    static Vec4 Read(const float* rIn) { return {rIn[0], rIn[1], rIn[2], rIn[3]}; }
};
template <>
struct TweenValue<Color> {
    static constexpr int kCount = 4;
    static void Write(Color rValue, float* rOut) {
        rOut[0] = rValue.r, rOut[1] = rValue.g, rOut[2] = rValue.b, rOut[3] = rValue.a;
    }
    static Color Read(const float* rIn) { return {rIn[0], rIn[1], rIn[2], rIn[3]}; }
};

template <class T>
concept Tweenable = requires {
    TweenValue<T>::kCount;
};

class TweenAccessor {
public:
    static constexpr size_t kInlineSize = 32;

    TweenAccessor() = default;
    ~TweenAccessor() { Reset(); }
    TweenAccessor(TweenAccessor&& rOther) noexcept { Take(rOther); }
    TweenAccessor& operator=(TweenAccessor&& rOther) noexcept {
        if (this != &rOther) {
            Reset();
            Take(rOther);
        }
        return *this;
    }
    TweenAccessor(const TweenAccessor&) = delete;
    TweenAccessor& operator=(const TweenAccessor&) = delete;

    // Wraps rGet (returns T) and rSet (takes T). Both are moved in.
    template <Tweenable T, class G, class S>
    static TweenAccessor Make(G rGet, S rSet) {
        struct Pair {
            G get;
            S set;
        };
        TweenAccessor a;
        if constexpr (sizeof(Pair) <= kInlineSize && alignof(Pair) <= alignof(void*) &&
                      std::is_trivially_copyable_v<Pair>) {
            ::new (static_cast<void*>(a.mStorage)) Pair{std::move(rGet), std::move(rSet)};
            a.mFn = &Call<T, Pair, false>;
            a.mSet = &CallSet<T, Pair, false>;
        } else {
            Pair* boxed = new Pair{std::move(rGet), std::move(rSet)};
            std::memcpy(a.mStorage, &boxed, sizeof boxed);
            a.mFn = &Call<T, Pair, true>;
            a.mSet = &CallSet<T, Pair, true>;
        }
        return a;
    }

    bool IsSet() const { return mFn != nullptr; }
    // Reads the current value into rOut (as many floats as the value type has).
    void Get(float* rOut) { mFn(Op::Get, mStorage, rOut); }
    // Writes rIn to the property. The frame's one call per tween, so it has its own pointer.
    void Set(const float* rIn) { mSet(mStorage, rIn); }
    // Drops the getter and setter (frees a boxed pair).
    void Reset() {
        if (mFn) mFn(Op::Destroy, mStorage, nullptr);
        mFn = nullptr;
        mSet = nullptr;
    }

private:
    enum class Op { Get, Destroy };
    using Fn = void (*)(Op, unsigned char*, float*);
    using SetFn = void (*)(unsigned char*, const float*);

    template <class Pair, bool kBoxed>
    static Pair* PairIn(unsigned char* rStorage) {
        if constexpr (kBoxed) {
            Pair* p;
            std::memcpy(&p, rStorage, sizeof p);
            return p;
        } else {
            return std::launder(reinterpret_cast<Pair*>(rStorage));
        }
    }
    template <class T, class Pair, bool kBoxed>
    static void Call(Op rOp, unsigned char* rStorage, float* rValues) {
        Pair* p = PairIn<Pair, kBoxed>(rStorage);
        if (rOp == Op::Get)
            TweenValue<T>::Write(T(p->get()), rValues);
        else if constexpr (kBoxed)
            delete p;
    }
    template <class T, class Pair, bool kBoxed>
    static void CallSet(unsigned char* rStorage, const float* rValues) {
        PairIn<Pair, kBoxed>(rStorage)->set(TweenValue<T>::Read(rValues));
    }

    void Take(TweenAccessor& rOther) {
        // Inline pairs are trivially copyable and a boxed one is a pointer: bytes move as they are.
        std::memcpy(mStorage, rOther.mStorage, kInlineSize);
        mFn = rOther.mFn;
        mSet = rOther.mSet;
        rOther.mFn = nullptr;
        rOther.mSet = nullptr;
    }

    // The setter and the storage first: the frame reads nothing else of the accessor.
    SetFn mSet = nullptr;
    alignas(void*) unsigned char mStorage[kInlineSize] = {};
    Fn mFn = nullptr;
};

}  // namespace Engine

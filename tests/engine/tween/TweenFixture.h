// A world with a tween module, driven at 60 frames per second, and components that hold the
// values tweens drive the way game components do.
#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace TestSupport {

// A float, a few vectors and a colour, with a count of the setter's writes.
class Dial : public Engine::Component {
public:
    float value = 0;
    Engine::Vec2 flat{0, 0};
    Engine::Vec3 point{0, 0, 0};
    Engine::Color color{0, 0, 0, 0};
    int writes = 0;

    float Get() const { return value; }
    void Set(float v) {
        value = v;
        ++writes;
    }
};

// Stand-ins with the accessors the widget shortcuts look for (the widget layer is not needed).
class TestRect : public Engine::Component {
public:
    Engine::Vec2 GetAnchoredPosition() const { return mPosition; }
    void SetAnchoredPosition(Engine::Vec2 v) { mPosition = v; }

private:
    Engine::Vec2 mPosition{0, 0};
};

class TestImage : public Engine::Component {
public:
    Engine::Color GetColor() const { return mColor; }
    void SetColor(Engine::Color c) { mColor = c; }

private:
    Engine::Color mColor{1, 1, 1, 1};
};

class TestSlider : public Engine::Component {
public:
    float GetValue() const { return mValue; }
    void SetValue(float v) { mValue = v; }

private:
    float mValue = 0;
};

class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    TweenFixture() { tweens = world.AddModule<Engine::TweenModule>(); }

    Dial* MakeDial(float rValue = 0.f, const char* rName = "dial") {
        Dial* d = world.CreateObject(rName)->AddComponent<Dial>();
        d->value = rValue;
        return d;
    }
    // The float of rDial from its value to rEnd over rSeconds, through its getter and setter.
    static Engine::Tween TweenDial(Dial* rDial, float rEnd, float rSeconds) {
        return Engine::Tweens::To(
            rDial, [rDial] { return rDial->Get(); }, [rDial](float v) { rDial->Set(v); }, rEnd, rSeconds);
    }
    void Frames(int rCount) { world.RunFrames(rCount, kFrame); }

    Engine::World world;
    Engine::TweenModule* tweens = nullptr;
};

}  // namespace TestSupport

// DebugLineRecorder: the world's debug lines. A line lives until the end of the next rendered
// frame, or, given a duration, until that much game time has passed; the render module draws
// what Lines() holds when the frame renders.
// Depends on: Math.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
};

class DebugLineRecorder {
public:
    // Kept for rDuration seconds of game time from rNow (0: until the end of the next rendered frame).
    void Add(const DebugLine& rLine, float rDuration, double rNow);
    // At a frame's start: the lines that lived their frame go, and the timed ones past their end.
    void BeginFrame(double rNow);
    // Before the frame renders: the timed lines join this frame's.
    void BeforeRender();
    const std::vector<DebugLine>& Lines() const { return mLines; }

private:
    struct TimedLine {
        DebugLine line;
        double until;
    };
    std::vector<DebugLine> mLines;
    std::vector<TimedLine> mTimedLines;
};

}  // namespace Engine

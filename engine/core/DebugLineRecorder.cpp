/*
 * Keeps one-frame and timed lines apart, then merges them for rendering.
 */
#include "engine/core/DebugLineRecorder.h"

namespace Engine {

void DebugLineRecorder::Add(const DebugLine& rLine, float rDuration, double rNow) {
    if (rDuration <= 0.f)
        mLines.push_back(rLine);
    else
        mTimedLines.push_back({rLine, rNow + double(rDuration)});
}

void DebugLineRecorder::BeginFrame(double rNow) {
    mLines.clear();
    std::erase_if(mTimedLines, [rNow](const TimedLine& rTimed) { return rTimed.until < rNow; });
}

void DebugLineRecorder::BeforeRender() {
    // Copies, because BeginFrame clears mLines; a second call before that would add the timed
    // lines twice.
    for (const TimedLine& timed : mTimedLines) mLines.push_back(timed.line);
}

}  // namespace Engine

#include "engine/services/WebHaptics.h"

#include <emscripten.h>

namespace Engine {

namespace {
// JavaScript, left as written: the formatter would read it as C++.
// clang-format off
EM_JS(void, co_vibrate, (const int* rTimes, int rCount), {
    if (!navigator.vibrate) return;
    var times = [];
    for (var i = 0; i < rCount; ++i) times.push(HEAP32[(rTimes >> 2) + i]);
    try { navigator.vibrate(times.length ? times : 0); } catch (e) {}
});
// clang-format on
}  // namespace

void WebHaptics::PlayPreset(HapticPreset rPreset, const PresetOptions&) {
    const std::vector<int> times = VibratePattern(PresetPattern(rPreset));
    if (!times.empty()) co_vibrate(times.data(), int(times.size()));
}

void WebHaptics::StartContinuous(const ContinuousHaptic& rRequest) {
    const int times[] = {WebHaptics::Milliseconds(rRequest.duration)};
    if (times[0] > 0) co_vibrate(times, 1);
}

void WebHaptics::StopContinuous() { co_vibrate(nullptr, 0); }

}  // namespace Engine

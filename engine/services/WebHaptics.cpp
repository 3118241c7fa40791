#include "engine/services/WebHaptics.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int WebHaptics::Milliseconds(float rSeconds) { return int(std::lround(std::max(0.f, rSeconds) * 1000.f)); }

std::vector<int> WebHaptics::VibratePattern(const std::vector<HapticPulse>& rPulses) {
    std::vector<int> times;  // on, off, on, ...
    int end = 0;             // where the last on time ends
    for (const HapticPulse& p : rPulses) {
        if (std::max(p.lowMotor, p.highMotor) <= 0.f || p.duration <= 0.f) continue;
        const int start = Milliseconds(p.at), stop = Milliseconds(p.at + p.duration);
        if (!times.empty() && start <= end) {  // overlaps the last one: one longer on time
            if (stop > end) times.back() += stop - end, end = stop;
            continue;
        }
        if (times.empty() && start > 0) times.push_back(0);  // a pattern starts with an on time
        if (start > end || !times.empty()) times.push_back(start - end);
        times.push_back(stop - start);
        end = stop;
    }
    return times;
}

}  // namespace Engine

/*
 * Gives the simulated player late sight and uneven timing, from a queue of glances and a generator
 * seeded by the options, so equal seeds draw alike.
 */
#include "game/sim/HumanHand.h"

#include <algorithm>

namespace GameCore::Sim {

HumanHand::HumanHand(const SimOptions& rOptions)
    : mOptions(rOptions),
      mRandom(uint32_t(rOptions.seed * 2654435761u + 1)),
      mAim(rOptions.aim),
      mHoldTarget(rOptions.aim) {
    // Look never empties the queue either, so there is a glance from the start.
    mGlances.emplace_back();
}

void HumanHand::Look(const Glance& rNow) {
    mGlances.push_back(rNow);
    // Keep the newest glance that is old enough at the front, and nothing older.
    while (mGlances.size() > 1 && mGlances[1].time <= rNow.time - double(mOptions.react)) mGlances.pop_front();
}

void HumanHand::DrawHold() {
    std::uniform_real_distribution<float> jitter(-mOptions.jitter, mOptions.jitter);
    mHoldTarget = mAim + (mOptions.jitter > 0 ? jitter(mRandom) : 0.f);
}

void HumanHand::DrawRest() {
    std::uniform_real_distribution<float> level(0.f, kRestUpTo);
    mRestTarget = level(mRandom);
}

void HumanHand::Died(int rDeaths) {
    // Deaths 2, 4 and so on lower the aim; the next DrawHold applies it.
    if (mOptions.adapt && rDeaths % 2 == 0) mAim = std::max(SimOptions::kLowestAim, mAim - SimOptions::kAdaptStep);
}

}  // namespace GameCore::Sim

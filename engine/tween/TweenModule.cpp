#include "engine/tween/TweenModule.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

// Process-wide, so a handle from one world never matches a record of another.
uint64_t gNextSerial = 1;

// Frame times summed in single precision miss a round duration by a rounding step (30 frames of
// 1/60 s can sum to just under 0.5 s); like timed sequences, a play ends within this of its end.
constexpr float kTimeEpsilon = 1e-5f;

// The punch's shape over one play, as a share of the punch: 2 * vibrato half-swings, the first
// out to the full punch, each later one smaller by the same step, the backward ones scaled by the
// elasticity, and exactly 0 at both ends.
float PunchShare(float rT, int rVibrato, float rElasticity) {
    if (rT <= 0.f || rT >= 1.f) return 0.f;
    const int halves = 2 * rVibrato;
    const float x = rT * float(halves);
    int k = int(x);
    if (k >= halves) k = halves - 1;
    const float u = x - float(k);
    const float amplitude = float(halves - k) / float(halves);
    const float side = (k % 2 == 0) ? 1.f : -rElasticity;
    return amplitude * side * std::sin(Math::Pi * u);
}

int32_t PlaysOf(int rCount) { return rCount < 0 ? -1 : (rCount == 0 ? 1 : rCount); }

}  // namespace

TweenModule::TweenModule() = default;
TweenModule::~TweenModule() = default;

TweenModule* TweenModule::Current() {
    World* w = World::Current();
    return w ? w->GetModule<TweenModule>() : nullptr;
}

uint32_t TweenModule::AcquireSlot() {
    if (mFree.empty()) {
        const uint32_t first = uint32_t(Capacity());
        mPages.push_back(std::make_unique<Page>());
        // Every slot is at most once in each list, so room for all slots is all they will need
        // (doubling, so a growing pool reallocates them rarely).
        if (mFree.capacity() < Capacity()) mFree.reserve(std::max(Capacity(), 2 * mFree.capacity()));
        if (mActive.capacity() < Capacity()) mActive.reserve(std::max(Capacity(), 2 * mActive.capacity()));
        for (uint32_t i = kPageSize; i-- > 0;) mFree.push_back(first + i);
    }
    uint32_t index = mFree.back();
    mFree.pop_back();
    return index;
}

Tween TweenModule::Start(TweenDef&& rDef) {
    if (!rDef.target.IsValid()) {
        Log::Error("Tween not started: its target is none or already destroyed");
        return {};
    }
    if (!rDef.accessor.IsSet()) {
        Log::Error("Tween not started: it has no getter and setter");
        return {};
    }
    if (rDef.components < 1 || rDef.components > 4) {
        Log::ErrorFormat("Tween not started: a value of {} floats cannot be tweened (1 to 4)", rDef.components);
        return {};
    }
    float duration = rDef.duration;
    if (!(duration >= 0.f) || std::isinf(duration)) {
        Log::ErrorFormat("Tween duration {} is not a time in seconds; the tween ends at its first step", duration);
        duration = 0.f;
    }

    const uint32_t index = AcquireSlot();
    Record& r = At(index);
    r.serial = gNextSerial++;
    r.target = rDef.target.GetHandle();
    r.unowned = rDef.target.IsUnowned();
    r.kind = rDef.kind;
    r.curve = CurveOf(rDef.ease);
    r.loopType = rDef.loopType;
    r.loops = PlaysOf(rDef.loops);
    r.play = 0;
    r.instant = duration <= 0.f;
    r.rate = r.instant ? 0.f : 1.f / duration;
    r.progress = 0.f;
    for (int c = 0; c < 4; ++c) {
        r.from[c] = 0.f;
        r.to[c] = c < rDef.components ? rDef.end[c] : 0.f;
    }
    r.accessor = std::move(rDef.accessor);
    // The start is read now, not at the first step: a punch started while an older one still
    // swings the same scale must still come back to the scale it was started from.
    r.accessor.Get(r.from);
    Cold& cold = ColdAt(index);
    cold.onComplete = nullptr;
    cold.vibrato = rDef.vibrato < 1 ? 1 : rDef.vibrato;
    cold.elasticity = rDef.elasticity < 0.f ? 0.f : (rDef.elasticity > 1.f ? 1.f : rDef.elasticity);
    mActive.push_back({&r, index});
    ++mLiveCount;
    return Tween(index, r.serial);
}

TweenModule::Record* TweenModule::Find(Tween rTween) {
    if (rTween.mSerial == 0 || rTween.mIndex >= Capacity()) return nullptr;
    Record& r = At(rTween.mIndex);
    return r.serial == rTween.mSerial ? &r : nullptr;
}

const TweenModule::Record* TweenModule::Find(Tween rTween) const {
    return const_cast<TweenModule*>(this)->Find(rTween);
}

bool TweenModule::TargetAlive(const Record& rRecord) const {
    return rRecord.unowned || HandleTable::Resolve(rRecord.target) != nullptr;
}

bool TweenModule::IsActive(Tween rTween) const {
    const Record* r = Find(rTween);
    return r && TargetAlive(*r);
}

void TweenModule::SetOnComplete(Tween rTween, std::function<void()>&& rCallback) {
    if (Find(rTween)) ColdAt(rTween.mIndex).onComplete = std::move(rCallback);
}

void TweenModule::SetEase(Tween rTween, Ease rEase) {
    if (Record* r = Find(rTween)) r->curve = CurveOf(rEase);
}

void TweenModule::SetLoops(Tween rTween, int rCount, LoopType rType) {
    Record* r = Find(rTween);
    if (!r) return;
    r->loops = PlaysOf(rCount);
    // Fewer plays than already run: the one running is the last.
    if (r->loops > 0 && r->play >= r->loops) r->play = r->loops - 1;
    r->loopType = rType;
}

void TweenModule::Kill(Tween rTween, bool rComplete) {
    Record* r = Find(rTween);
    if (!r) return;
    if (!rComplete || !TargetAlive(*r)) {
        EndSilently(rTween.mIndex, *r);
        return;
    }
    if (r->loops > 0) r->play = r->loops - 1;  // an endless loop ends the play it is in
    Apply(rTween.mIndex, *r, 1.f);
    Finish(rTween.mIndex, *r);
}

void TweenModule::EndSilently(uint32_t rIndex, Record& rRecord) {
    rRecord.serial = 0;
    ColdAt(rIndex).onComplete = nullptr;
    --mLiveCount;
}

void TweenModule::Finish(uint32_t rIndex, Record& rRecord) {
    rRecord.serial = 0;
    --mLiveCount;
    // Out of the record first: the call may start tweens (reusing records) or kill others.
    Cold& cold = ColdAt(rIndex);
    std::function<void()> done = std::move(cold.onComplete);
    cold.onComplete = nullptr;
    if (done) done();
}

// The blend of a value tween: all four lanes, used or not, as one vector operation (GCC and
// Clang vector types). This form lands exactly on both ends, which a + (b - a) * s does not.
using Lanes = float __attribute__((vector_size(16)));
inline void BlendInto(const float* rFrom, const float* rTo, float rShare, float* rOut) {
    Lanes from, to;
    std::memcpy(&from, rFrom, sizeof from);
    std::memcpy(&to, rTo, sizeof to);
    const Lanes blended = from * (1.f - rShare) + to * rShare;
    std::memcpy(rOut, &blended, sizeof blended);
}

void TweenModule::Apply(uint32_t rIndex, Record& rRecord, float rT) {
    Record& r = rRecord;
    const bool backwards = r.loopType == LoopType::Yoyo && (r.play & 1) != 0;
    const float share = Evaluate(r.curve, backwards ? 1.f - rT : rT);
    float value[4];
    if (r.kind == TweenKind::Value) {
        BlendInto(r.from, r.to, share, value);
    } else {
        const Cold& cold = ColdAt(rIndex);
        const float swing = PunchShare(share, cold.vibrato, cold.elasticity);
        for (int c = 0; c < 4; ++c) value[c] = swing == 0.f ? r.from[c] : r.from[c] + r.to[c] * swing;
    }
    r.accessor.Set(value);
}

void TweenModule::EndOfPlay(uint32_t rIndex, Record& rRecord, float rProgress) {
    Record& r = rRecord;
    const int64_t done = r.instant ? 0 : int64_t(rProgress + kTimeEpsilon * r.rate);  // plays ended
    if (r.instant || (r.loops > 0 && int64_t(r.play) + done >= r.loops)) {
        if (r.loops > 0) r.play = r.loops - 1;
        Apply(rIndex, r, 1.f);
        Finish(rIndex, r);
        return;
    }
    // Keep the play's parity for yoyo without letting an endless count overflow.
    r.play = int32_t((int64_t(r.play) + done) % (r.loops > 0 ? int64_t(r.loops) : int64_t(1) << 30));
    r.progress = rProgress - float(done);
    if (r.progress < 0.f) r.progress = 0.f;
    Apply(rIndex, r, r.progress);
}

void TweenModule::Release(uint32_t rIndex) {
    At(rIndex).accessor.Reset();
    ColdAt(rIndex).onComplete = nullptr;
    mFree.push_back(rIndex);
}

void TweenModule::SlowStep(uint32_t rIndex, Record& rRecord, float rDeltaTime) {
    Record& r = rRecord;
    if (!TargetAlive(r)) {
        EndSilently(rIndex, r);  // the target is gone: touch nothing of it
        return;
    }
    const float p = r.progress + rDeltaTime * r.rate;
    if (r.instant || p + kTimeEpsilon * r.rate >= 1.f) {
        EndOfPlay(rIndex, r, p);
        return;
    }
    r.progress = p;
    Apply(rIndex, r, p);
}

void TweenModule::OnAfterSequences(World&, float rDeltaTime) {
    // Completion calls may start tweens (appended past n: they first move next frame) and kill
    // any tween; dead records stay listed until this compaction hands their slot back. The usual
    // case (a value tween in the middle of a play) is written out here; the rest is out of line.
    const size_t n = mActive.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        const ActiveEntry entry = mActive[i];
        const uint32_t index = entry.index;
        Record& r = *entry.record;  // pages never move, so this stays valid across the calls
        if (r.serial != 0) {
            const float p = r.progress + rDeltaTime * r.rate;
            if (r.kind == TweenKind::Value && !r.instant && p + kTimeEpsilon * r.rate < 1.f &&
                (r.unowned || HandleTable::Resolve(r.target))) {
                r.progress = p;
                const bool backwards = r.loopType == LoopType::Yoyo && (r.play & 1) != 0;
                alignas(16) float value[4];
                BlendInto(r.from, r.to, Evaluate(r.curve, backwards ? 1.f - p : p), value);
                r.accessor.Set(value);
            } else {
                SlowStep(index, r, rDeltaTime);
            }
        }
        if (r.serial != 0)
            mActive[kept++] = entry;
        else
            Release(index);
    }
    for (size_t i = n; i < mActive.size(); ++i) mActive[kept++] = mActive[i];
    mActive.resize(kept);
}

}  // namespace Engine

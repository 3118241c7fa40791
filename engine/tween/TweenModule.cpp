#include "engine/tween/TweenModule.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cmath>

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
        // Every slot is at most once in each list, so these reserves are all the lists will need.
        mFree.reserve(Capacity());
        mActive.reserve(Capacity());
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
    r.ease = rDef.ease;
    r.loopType = rDef.loopType;
    r.components = uint8_t(rDef.components);
    r.loops = rDef.loops < 0 ? -1 : (rDef.loops == 0 ? 1 : rDef.loops);
    r.play = 0;
    r.duration = duration;
    r.elapsed = 0.f;
    for (int c = 0; c < 4; ++c) r.to[c] = rDef.end[c];
    r.vibrato = rDef.vibrato < 1 ? 1 : rDef.vibrato;
    r.elasticity = rDef.elasticity < 0.f ? 0.f : (rDef.elasticity > 1.f ? 1.f : rDef.elasticity);
    r.accessor = std::move(rDef.accessor);
    // The start is read now, not at the first step: a punch started while an older one still
    // swings the same scale must still come back to the scale it was started from.
    r.accessor.Get(r.from);
    r.onComplete = nullptr;
    mActive.push_back(index);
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
    if (Record* r = Find(rTween)) r->onComplete = std::move(rCallback);
}

void TweenModule::SetEase(Tween rTween, Ease rEase) {
    if (Record* r = Find(rTween)) r->ease = rEase;
}

void TweenModule::SetLoops(Tween rTween, int rCount, LoopType rType) {
    Record* r = Find(rTween);
    if (!r) return;
    r->loops = rCount < 0 ? -1 : (rCount == 0 ? 1 : rCount);
    // Fewer plays than already run: the one running is the last.
    if (r->loops > 0 && r->play >= r->loops) r->play = r->loops - 1;
    r->loopType = rType;
}

void TweenModule::Kill(Tween rTween, bool rComplete) {
    Record* r = Find(rTween);
    if (!r) return;
    if (!rComplete || !TargetAlive(*r)) {
        EndSilently(*r);
        return;
    }
    if (r->loops > 0) r->play = r->loops - 1;  // an endless loop ends the play it is in
    Apply(*r, 1.f);
    Finish(*r);
}

void TweenModule::KillAll() {
    for (uint32_t index : mActive) {
        Record& r = At(index);
        if (r.serial != 0) EndSilently(r);
    }
}

void TweenModule::EndSilently(Record& rRecord) {
    rRecord.serial = 0;
    rRecord.onComplete = nullptr;
    --mLiveCount;
}

void TweenModule::Finish(Record& rRecord) {
    rRecord.serial = 0;
    --mLiveCount;
    // Out of the record first: the call may start tweens (reusing records) or kill others.
    std::function<void()> done = std::move(rRecord.onComplete);
    rRecord.onComplete = nullptr;
    if (done) done();
}

void TweenModule::Apply(Record& rRecord, float rT) {
    Record& r = rRecord;
    const bool backwards = r.loopType == LoopType::Yoyo && (r.play % 2) == 1;
    const float share = Evaluate(r.ease, backwards ? 1.f - rT : rT);
    float value[4];
    if (r.kind == TweenKind::Value) {
        // This form lands exactly on both ends, which a + (b - a) * s does not.
        const float rest = 1.f - share;
        for (int c = 0; c < r.components; ++c) value[c] = r.from[c] * rest + r.to[c] * share;
    } else {
        const float swing = PunchShare(share, r.vibrato, r.elasticity);
        for (int c = 0; c < r.components; ++c) value[c] = swing == 0.f ? r.from[c] : r.from[c] + r.to[c] * swing;
    }
    r.accessor.Set(value);
}

void TweenModule::Advance(Record& rRecord, float rDeltaTime) {
    Record& r = rRecord;
    if (!TargetAlive(r)) {
        EndSilently(r);  // the target is gone: touch nothing of it
        return;
    }
    if (r.duration <= 0.f) {
        if (r.loops > 0) r.play = r.loops - 1;
        Apply(r, 1.f);
        Finish(r);
        return;
    }
    r.elapsed += rDeltaTime;
    if (r.elapsed + kTimeEpsilon >= r.duration) {
        const int64_t done = int64_t((r.elapsed + kTimeEpsilon) / r.duration);  // plays ended in this step
        if (r.loops > 0 && int64_t(r.play) + done >= r.loops) {
            r.play = r.loops - 1;
            Apply(r, 1.f);
            Finish(r);
            return;
        }
        // Keep the play's parity for yoyo without letting an endless count overflow.
        r.play = int32_t((int64_t(r.play) + done) % (r.loops > 0 ? int64_t(r.loops) : int64_t(1) << 30));
        r.elapsed -= float(done) * r.duration;
        if (r.elapsed < 0.f) r.elapsed = 0.f;
    }
    Apply(r, r.elapsed / r.duration);
}

void TweenModule::Release(uint32_t rIndex) {
    Record& r = At(rIndex);
    r.accessor.Reset();
    r.onComplete = nullptr;
    mFree.push_back(rIndex);
}

void TweenModule::OnAfterSequences(World&, float rDeltaTime) {
    // Completion calls may start tweens (appended past n: they first move next frame) and kill
    // any tween; dead records stay listed until this compaction hands their slot back.
    const size_t n = mActive.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = mActive[i];
        Record& r = At(index);  // pages never move, so this stays valid across the calls
        if (r.serial != 0) Advance(r, rDeltaTime);
        if (r.serial != 0) mActive[kept++] = index;
        else Release(index);
    }
    for (size_t i = n; i < mActive.size(); ++i) mActive[kept++] = mActive[i];
    mActive.resize(kept);
}

}  // namespace Engine

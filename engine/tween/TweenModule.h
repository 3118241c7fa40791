// TweenModule: the tween engine. Owns every running tween of a world as a record in a pool and
// advances them once per frame by game time, in the modules' after-sequences phase (after timed
// sequences, before the after-frame steps; see World.cpp for the frame order).
//
// Records live in fixed pages, are never moved and are reused: once a world has had as many
// tweens at once as it will have, starting, running and ending tweens makes no heap allocation
// (a boxed getter/setter or a completion callback that does not fit std::function's own storage
// aside). Game code starts tweens through Tweens (Tweens.h); this is the flat, id-keyed layer
// below it. Depends on engine/core.
#pragma once

#include "engine/core/WorldModule.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAccessor.h"
#include "engine/tween/TweenTarget.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

enum class TweenKind : uint8_t {
    Value,  // from the value at the start to `end`
    Punch,  // swings around the value at the start by `end` (the punch) and comes back to it
};

// Everything a tween is made from. Validated once, by TweenModule::Start.
struct TweenDef {
    TweenAccessor accessor;  // moved into the record
    TweenTarget target;
    TweenKind kind = TweenKind::Value;
    int components = 1;           // floats in the value: 1..4
    float end[4] = {0, 0, 0, 0};  // end value, or the punch for TweenKind::Punch
    float duration = 0;           // seconds of game time per play
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int vibrato = 10;        // Punch: swings back and forth (at least 1)
    float elasticity = 1.f;  // Punch: 0 swings only to the punch side, 1 as far to the other side
};

class TweenModule : public WorldModule {
public:
    TweenModule();
    ~TweenModule() override;

    // The tween module of the current world, or nullptr.
    static TweenModule* Current();

    // Starts a tween from the value its getter reads now; it first moves in the next tween phase.
    // Reports bad input (no target, no accessor, a bad duration) with one error line; a tween
    // that cannot start returns an inert handle.
    Tween Start(TweenDef&& rDef);

    // The calls behind the Tween handle's methods (see Tween.h); each ignores an inert handle.
    bool IsActive(Tween rTween) const;
    void Kill(Tween rTween, bool rComplete);
    void SetOnComplete(Tween rTween, std::function<void()>&& rCallback);  // the module owns it
    void SetEase(Tween rTween, Ease rEase);
    void SetLoops(Tween rTween, int rCount, LoopType rType);

    // Tweens started and not yet ended.
    size_t ActiveCount() const { return mLiveCount; }
    // Records the pool holds (grows in pages, never shrinks).
    size_t Capacity() const { return mPages.size() * kPageSize; }

    // Advances every tween by rDeltaTime seconds of game time (the world calls it once a frame).
    void OnAfterSequences(World& rWorld, float rDeltaTime) override;

private:
    static constexpr uint32_t kPageSize = 256;

    // What the frame reads for every tween, in two cache lines; the rest sits apart in Cold. The
    // step is bound by memory traffic, so every byte here counts.
    struct alignas(64) Record {
        uint64_t serial = 0;  // 0: the record holds no live tween
        Handle target;
        EaseCurve curve = CurveOf(kDefaultEase);
        float rate = 0;      // plays per second: 1 / duration
        float progress = 0;  // share of the play running, 0..1
        int32_t loops = 1;   // plays in all; negative: endless
        int32_t play = 0;    // index of the play running
        bool unowned = false;
        bool instant = false;  // a duration of 0: ends at its first step
        TweenKind kind = TweenKind::Value;
        LoopType loopType = LoopType::Restart;
        float from[4] = {0, 0, 0, 0};  // unused lanes stay 0, so the frame always blends all four
        float to[4] = {0, 0, 0, 0};
        TweenAccessor accessor;
    };
    static_assert(sizeof(Record) == 128, "a tween record is two cache lines");
    struct Cold {
        std::function<void()> onComplete;
        int32_t vibrato = 10;
        float elasticity = 1.f;
    };
    struct Page {
        std::array<Record, kPageSize> records;
        std::array<Cold, kPageSize> cold;
    };

    Record& At(uint32_t rIndex) { return mPages[rIndex / kPageSize]->records[rIndex % kPageSize]; }
    const Record& At(uint32_t rIndex) const { return mPages[rIndex / kPageSize]->records[rIndex % kPageSize]; }
    Cold& ColdAt(uint32_t rIndex) { return mPages[rIndex / kPageSize]->cold[rIndex % kPageSize]; }
    // The live record of rTween, or nullptr for an inert handle.
    Record* Find(Tween rTween);
    const Record* Find(Tween rTween) const;
    uint32_t AcquireSlot();
    bool TargetAlive(const Record& rRecord) const;
    // One step of a tween off the usual path: a lost target, the end of a play, a punch.
    void SlowStep(uint32_t rIndex, Record& rRecord, float rDeltaTime);
    // A step that reached the end of a play at rProgress (1 or more): the next play, or the end.
    void EndOfPlay(uint32_t rIndex, Record& rRecord, float rProgress);
    // Writes the value for share rT of the play running (rT in 0..1).
    void Apply(uint32_t rIndex, Record& rRecord, float rT);
    void Finish(uint32_t rIndex, Record& rRecord);  // ends a live record and runs its completion call
    void EndSilently(uint32_t rIndex, Record& rRecord);
    void Release(uint32_t rIndex);

    std::vector<std::unique_ptr<Page>> mPages;
    std::vector<uint32_t> mFree;  // slots ready for reuse
    struct ActiveEntry {
        Record* record;  // pages never move, so the frame skips the page lookup
        uint32_t index;
    };
    std::vector<ActiveEntry> mActive;  // slots in start order; dead ones leave at the next step
    size_t mLiveCount = 0;
};

}  // namespace Engine

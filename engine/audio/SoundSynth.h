// SoundSynth: the game's sounds, made in code (we ship no audio files). Each call builds a fresh
// clip; ClipLibrary keeps one of each. Deterministic: the same call gives the same samples.
#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine::SoundSynth {

AudioClip PenScratch();      // a soft pen scratching paper, ~0.35 s
AudioClip KeyboardTyping();  // a loop of irregular key clicks, 2 s, loops without a seam
AudioClip Heartbeat();       // a loop of lub-dub beats at 75 per minute, 1.6 s
AudioClip HeadBump();        // a dull knock, ~0.25 s
AudioClip Coin();            // a bright two-note ping, ~0.3 s
AudioClip Click();           // a short UI tick, ~0.04 s
AudioClip Denied();          // a low, dull double knock for a press that cannot act, ~0.16 s
AudioClip Start();           // a quick rising three-note "let's go" for the start tap, ~0.45 s
AudioClip Fail();            // a falling, softly sagging three notes for a burn-out, ~1.1 s
AudioClip Promote();         // a bright rising arpeggio with a held top note, ~1.2 s
AudioClip Complete();        // a warm major chord swelling in, ~1.3 s
AudioClip Music();           // a soft background loop: a slow four-chord pad and a plucked bass, 8 s, no seam

}  // namespace Engine::SoundSynth

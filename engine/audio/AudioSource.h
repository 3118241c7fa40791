// AudioSource: a component that plays one clip: clip (by name in the ClipLibrary, or set in
// code), volume, loop, Play, Stop and a playing flag. It plays through the world's AudioModule;
// in a world without one it stays silent and never reads as playing. Stops when disabled.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace Engine {

class AudioModule;

class AudioSource : public Behaviour {
public:
    std::string clip;    // a ClipLibrary name; read at Play when no clip was set in code
    float volume = 1.f;  // 0..1
    bool loop = false;
    bool playOnAwake = false;  // plays when the object first becomes active

    // Uses rClip from now on (nullptr: back to the named clip).
    void SetClip(std::shared_ptr<const AudioClip> rClip);
    std::shared_ptr<const AudioClip> GetClip() const { return mClip; }
    // Starts the clip from its beginning (restarts it when already playing).
    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float rVolume);
    void SetLoop(bool rLoop) { loop = rLoop; }

    void OnStart() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("clip", &AudioSource::clip);
        v.Field("volume", &AudioSource::volume);
        v.Field("loop", &AudioSource::loop);
        v.Field("playOnAwake", &AudioSource::playOnAwake);
        v.Method("Play", &AudioSource::Play);
        v.Method("Stop", &AudioSource::Stop);
    }

private:
    AudioModule* Module() const;
    std::shared_ptr<const AudioClip> mClip;
    std::string mClipFromName;  // the name mClip was looked up by
    int mVoice = 0;
};

}  // namespace Engine

/*
 * Plays one clip through the world's AudioModule, keeping just the voice id the backend returned.
 * Play looks the clip up by name when needed; Stop, SetVolume and IsPlaying then act on that id.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/World.h"

namespace Engine {

AudioModule* AudioSource::Module() const {
    World* w = GetWorld();
    return w ? w->GetModule<AudioModule>() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> rClip) {
    // Stops before mClip is replaced, because a clip must outlive its voice.
    Stop();
    mClip = std::move(rClip);
    // An empty mClipFromName marks a clip set in code, which Play keeps even if the clip field
    // changes later.
    mClipFromName.clear();
    if (mClip) clip = mClip->name;
}

void AudioSource::Play() {
    AudioModule* m = Module();
    if (!m) return;
    // A name changed since the last play (a template, the scene) means another clip.
    if (!clip.empty() && (!mClip || (!mClipFromName.empty() && mClipFromName != clip))) {
        mClip = ClipLibrary::Find(clip);
        mClipFromName = clip;
    }
    if (!mClip) return;
    if (mVoice) m->Backend().Stop(mVoice);
    // 0 means no voice was free, and reads as not playing.
    mVoice = m->Backend().Play(*mClip, volume, loop);
}

void AudioSource::Stop() {
    if (!mVoice) return;
    if (AudioModule* m = Module()) m->Backend().Stop(mVoice);
    mVoice = 0;
}

bool AudioSource::IsPlaying() const {
    AudioModule* m = Module();
    return m && mVoice && m->Backend().IsPlaying(mVoice);
}

void AudioSource::SetVolume(float rVolume) {
    volume = rVolume;
    if (AudioModule* m = Module(); m && mVoice) m->Backend().SetVolume(mVoice, volume);
}

void AudioSource::OnStart() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisabled() { Stop(); }

}  // namespace Engine

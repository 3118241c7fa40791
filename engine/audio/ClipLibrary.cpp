#include "engine/audio/ClipLibrary.h"

#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

#include <map>
#include <mutex>
#include <string>

namespace Engine {

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Clips() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> sClips;
    return sClips;
}

// The built-in clips are made on a thread of their own while the window opens, and the world
// may look one up meanwhile. A clip is made under the lock: whoever asks for it while it is being
// made waits for that one rather than making a second.
std::mutex& ClipsLock() {
    static std::mutex sLock;
    return sLock;
}

using Maker = AudioClip (*)();
const std::pair<std::string_view, Maker> kMakers[] = {
    {"PenScratch", &SoundSynth::PenScratch},
    {"KeyboardTyping", &SoundSynth::KeyboardTyping},
    {"Heartbeat", &SoundSynth::Heartbeat},
    {"HeadBump", &SoundSynth::HeadBump},
    {"Coin", &SoundSynth::Coin},
    {"Click", &SoundSynth::Click},
    {"Denied", &SoundSynth::Denied},
    {"Start", &SoundSynth::Start},
    {"Fail", &SoundSynth::Fail},
    {"Promote", &SoundSynth::Promote},
    {"Complete", &SoundSynth::Complete},
    {"Music", &SoundSynth::Music},
};

std::shared_ptr<const AudioClip> MakeBuiltIn(std::string_view rName) {
    for (auto& [name, make] : kMakers)
        if (name == rName) return std::make_shared<const AudioClip>(make());
    return nullptr;
}

}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view rName) {
    std::lock_guard lock(ClipsLock());
    auto& clips = Clips();
    if (auto it = clips.find(rName); it != clips.end()) return it->second;
    auto made = MakeBuiltIn(rName);
    if (!made) {
        Log::ErrorFormat("Audio: no clip named \"{}\"", rName);
        return nullptr;
    }
    clips.emplace(std::string(rName), made);
    return made;
}

void ClipLibrary::Add(std::shared_ptr<const AudioClip> rClip) {
    if (!rClip) return;
    std::lock_guard lock(ClipsLock());
    Clips()[rClip->name] = std::move(rClip);
}

const std::vector<std::string_view>& ClipLibrary::BuiltInNames() {
    static const std::vector<std::string_view> kNames = [] {
        std::vector<std::string_view> names;
        for (auto& [name, make] : kMakers) names.push_back(name);
        return names;
    }();
    return kNames;
}

}  // namespace Engine

// ClipLibrary: the game's clips by name ("HeadBump", "Heartbeat", ...), so scenes and templates
// can name a sound in a string field. Built-in clips are synthesised on first use and shared.
// Safe to use from several threads.
#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class ClipLibrary {
public:
    // The clip of that name, or nullptr with one error line for an unknown name.
    static std::shared_ptr<const AudioClip> Find(std::string_view rName);
    // Adds or replaces a clip under its name (tests, tools).
    static void Add(std::shared_ptr<const AudioClip> rClip);
    // The names of the built-in clips.
    static const std::vector<std::string_view>& BuiltInNames();
};

}  // namespace Engine

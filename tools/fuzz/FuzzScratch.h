// FuzzScratch: the folder a fuzz target keeps its files in, made fresh for its process (parallel
// jobs, -jobs and -fork, each get theirs) and removed when the process exits.
#pragma once

#include "engine/core/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace FuzzSupport {

// The process's scratch folder, named after rTarget; made on the first call. Without one the
// target cannot run at all: the process stops.
inline const std::filesystem::path& ScratchFolder(const std::string& rTarget) {
    static const Engine::TempFolder sFolder(rTarget);
    if (sFolder.Path().empty()) std::abort();
    return sFolder.Path();
}

}  // namespace FuzzSupport

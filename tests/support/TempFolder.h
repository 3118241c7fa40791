// A fresh folder under the system's temp folder for one test, removed with everything in it
// (also after a test made parts of it read-only). A test without its folder stops at once.
#pragma once

#include "engine/core/TempFolder.h"

#include <cstdlib>

namespace TestSupport {

class TempFolder : public Engine::TempFolder {
public:
    TempFolder() : Engine::TempFolder("corneroffice-test") {
        if (Path().empty()) std::abort();
    }
};

}  // namespace TestSupport

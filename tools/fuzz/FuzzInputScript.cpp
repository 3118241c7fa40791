// Fuzzes the scripted input parser (--script): any text is parsed, and what parses is attached to
// an input module and played through, frame by frame. The corpus starts from real scripts
// (corpus/input_script). Nothing may crash, hang or trip a sanitizer.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

#include <cstdint>
#include <string_view>

using namespace Engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* rData, size_t rSize) {
    LogCapture quiet;
    InputScript script;
    if (!script.Parse(std::string_view(reinterpret_cast<const char*>(rData), rSize), "fuzz")) return 0;
    World world;
    auto* input = world.AddModule<InputModule>();
    world.SetDisplay(Display::Whole(540, 960));
    script.AttachTo(*input);
    // A few frames of a quarter second each reach every event before a second of game time.
    for (int i = 0; i < 6; ++i) {
        world.Step(0.25f);
        (void)Input::GetPointer();
    }
    return 0;
}

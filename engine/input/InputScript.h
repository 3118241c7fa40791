// A scripted input source for tests and `--script FILE`: one event a line,
//
//     at SECONDS down X Y      primary pointer pressed at (X, Y)
//     at SECONDS move X Y
//     at SECONDS up
//     at SECONDS key NAME
//
// X and Y from 0 to 1, measured from the lower-left corner of the screen. Blank lines and lines
// starting with '#' are skipped. An event is delivered in the first frame whose game time has
// reached its SECONDS.
#pragma once

#include "engine/input/Input.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InputScript {
public:
    struct Entry {
        double at = 0;
        InputEventType type = InputEventType::PointerMove;
        Vec2 normalized{0, 0};
        std::string key;
    };

    // A script's largest file: ten minutes of a move every frame is well under a megabyte.
    static constexpr size_t kMaxFileBytes = 8u << 20;
    // How much of a bad line its error line quotes.
    static constexpr size_t kQuotedLineChars = 80;

    // Parses script text; on the first bad line logs one error naming rOrigin, the line number,
    // the problem and the line's start, and returns false.
    bool Parse(std::string_view rText, std::string_view rOrigin = "script");
    // Reads and parses a plain file of at most kMaxFileBytes; anything else is one error line.
    bool LoadFile(const std::string& rPath);
    const std::vector<Entry>& Entries() const { return mEntries; }

    // Makes the module deliver this script's events as game time passes. The script's entries
    // are shared with the module, so this object may go away afterwards.
    void AttachTo(InputModule& rModule) const;

private:
    std::vector<Entry> mEntries;
};

}  // namespace Engine

/*
 * Reads timed input events from text and replays them through an InputModule as the mouse. Parse
 * checks every line and keeps the entries sorted by time; LoadFile adds file checks and a size
 * limit in front of it. AttachTo installs a frame source that walks the entries by the world's
 * clock and scales their positions to the display at the moment of delivery.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {
// A word of a bad line, as its error names it: the line itself is quoted after it.
std::string Shortened(const std::string& rWord) { return rWord.size() > 20 ? rWord.substr(0, 20) + "..." : rWord; }
}  // namespace

// All or nothing: earlier entries are cleared first and a bad line clears the new ones too, so a
// failed parse leaves an empty script.
bool InputScript::Parse(std::string_view rText, std::string_view rOrigin) {
    mEntries.clear();
    std::istringstream in{std::string(rText)};
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& rWhy) {
        // A line can be anything (a binary file given by mistake): quote its start only.
        const bool cut = line.size() > kQuotedLineChars;
        Log::ErrorFormat("{}:{}: {}: \"{}{}\"", rOrigin, number, rWhy, line.substr(0, kQuotedLineChars),
                         cut ? "..." : "");
        mEntries.clear();
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string at;
        // A blank line fails the extraction and is skipped; a successful one yields at least one
        // character, so at[0] exists.
        if (!(words >> at) || at[0] == '#') continue;
        if (at != "at") return fail("expected 'at SECONDS EVENT'");
        Entry e;
        std::string kind;
        if (!(words >> e.at) || e.at < 0) return fail("bad or negative time");
        if (!(words >> kind)) return fail("missing event");
        if (kind == "down" || kind == "move") {
            e.type = kind == "down" ? InputEventType::PointerDown : InputEventType::PointerMove;
            if (!(words >> e.normalized.x >> e.normalized.y)) return fail("expected X Y after " + kind);
            if (e.normalized.x < 0 || e.normalized.x > 1 || e.normalized.y < 0 || e.normalized.y > 1)
                return fail("X and Y must be between 0 and 1");
        } else if (kind == "up") {
            e.type = InputEventType::PointerUp;
        } else if (kind == "key") {
            e.type = InputEventType::Key;
            if (!(words >> e.key)) return fail("expected a key name");
        } else {
            return fail("unknown event '" + Shortened(kind) + "'");
        }
        std::string extra;
        if (words >> extra) return fail("unexpected text '" + Shortened(extra) + "'");
        mEntries.push_back(std::move(e));
    }
    // Lines may come in any time order, but AttachTo walks the entries once from the front. The
    // stable sort keeps lines with equal times in file order, so a down and an up at the same
    // second do not swap.
    std::stable_sort(mEntries.begin(), mEntries.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
    return true;
}

// A failure before Parse is reached leaves the entries of an earlier load in place.
bool InputScript::LoadFile(const std::string& rPath) {
    // Only a plain file: a folder would read as an empty script, a device or a pipe (/dev/zero)
    // might never end.
    std::error_code ec;
    const auto status = std::filesystem::status(rPath, ec);
    if (ec || !std::filesystem::exists(status)) {
        Log::ErrorFormat("input script '{}' could not be opened", rPath);
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        Log::ErrorFormat("input script '{}' is not a plain file", rPath);
        return false;
    }
    std::ifstream f(rPath, std::ios::binary);
    if (!f) {
        Log::ErrorFormat("input script '{}' could not be opened", rPath);
        return false;
    }
    // Read no more than the limit, should the file grow while it is read.
    std::string text;
    char chunk[1 << 16];
    // The test is <= so that one more read follows a file of exactly the limit: it finds the end
    // and the file passes, while a single extra byte pushes the text over.
    while (text.size() <= kMaxFileBytes) {
        f.read(chunk, sizeof chunk);
        if (f.gcount() <= 0) break;
        text.append(chunk, size_t(f.gcount()));
    }
    if (text.size() > kMaxFileBytes) {
        Log::ErrorFormat("input script '{}' is larger than {} bytes, the most a script may hold", rPath, kMaxFileBytes);
        return false;
    }
    return Parse(text, rPath);
}

// Copies the entries and takes the module's one frame source slot, replacing a source set before.
// Progress sits behind shared pointers, so copies of the callback continue from the same entry.
void InputScript::AttachTo(InputModule& rModule) const {
    auto entries = std::make_shared<std::vector<Entry>>(mEntries);
    auto next = std::make_shared<size_t>(0);
    auto lastPos = std::make_shared<Vec2>(0, 0);
    rModule.SetFrameSource([entries, next, lastPos](InputModule& m, const World& rWorld) {
        const double time = rWorld.Time().time;
        const Display& display = rWorld.GetDisplay();
        // Delivers everything due, so a long frame from 1.0 to 1.5 pushes the entries at 1.1 and
        // 1.4 together, in order. The small margin keeps rounding in the clock from delaying an
        // event by a frame.
        while (*next < entries->size() && (*entries)[*next].at <= time + 1e-6) {
            const Entry& e = (*entries)[(*next)++];
            InputEvent ev;
            ev.type = e.type;
            ev.fingerId = InputModule::kMouseFingerId;
            // Up and key lines carry no position and reuse the last one, (0, 0) before the first
            // down or move. X 0.5 on a display 1280 wide gives 640.
            if (e.type == InputEventType::PointerDown || e.type == InputEventType::PointerMove)
                *lastPos = {e.normalized.x * float(display.width), e.normalized.y * float(display.height)};
            ev.position = *lastPos;
            ev.key = e.key;
            m.Push(std::move(ev));
        }
    });
}

}  // namespace Engine

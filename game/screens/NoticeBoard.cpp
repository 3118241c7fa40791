/*
 * Redraws the board when the engine's notice version has moved: each notice is wrapped by itself,
 * the results are joined with line breaks, and the box is hidden if nothing came out.
 */
#include "game/screens/NoticeBoard.h"

#include "engine/core/Notices.h"

namespace UI::Scripts {

std::string NoticeBoard::Wrap(const std::string& rText, int rLineLength) {
    std::string out, line;
    size_t pos = 0;
    while (pos <= rText.size()) {
        size_t end = rText.find(' ', pos);
        if (end == std::string::npos) end = rText.size();
        const std::string word = rText.substr(pos, end - pos);
        // Characters, not bytes: the notices may hold letters of more than one byte.
        auto length = [](const std::string& rS) {
            size_t n = 0;
            // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
            for (unsigned char c : rS) n += (c & 0xC0) != 0x80;
            return n;
        };
        // The 1 is the joining space: at a limit of 34, a line of 30 takes a word of 3 but not of
        // 4. An empty line accepts a word of any length, which avoids a blank line before it.
        if (!line.empty() && length(line) + 1 + length(word) > size_t(rLineLength)) {
            out += line + "\n";
            line.clear();
        }
        // Repeated spaces yield empty words, which are dropped.
        if (!word.empty()) line += (line.empty() ? "" : " ") + word;
        pos = end + 1;
    }
    return out + line;
}

void NoticeBoard::Refresh() {
    const uint64_t version = Engine::Notices::Version();
    if (version == mShown) return;
    mShown = version;
    std::string shown;
    for (const std::string& notice : Engine::Notices::Texts())
        shown += (shown.empty() ? "" : "\n") + Wrap(notice, lineLength);
    if (Engine::Text* t = text.Get()) t->SetText(shown);
    if (Engine::SceneObject* b = box.Get()) b->SetActive(!shown.empty());
}

}  // namespace UI::Scripts

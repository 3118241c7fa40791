/*
 * Keeps one process-wide list of texts by key, in the order the keys were first posted. Changes
 * and reads of the list happen under its mutex, and the version rises only when the list really
 * changed. A reader can thus compare Version() cheaply and fetch Texts() only after it moved.
 */
#include "engine/core/Notices.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace Engine {

namespace {
struct Board {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> notices;  // key, text
    std::atomic<uint64_t> version{0};
};

Board& TheBoard() {
    static Board* sBoard = new Board;  // never destroyed: a late post at exit finds it
    return *sBoard;
}
}  // namespace

void Notices::Post(std::string_view rKey, std::string rText) {
    Board& b = TheBoard();
    std::lock_guard lock(b.mutex);
    // A known key keeps its place and only its text is replaced; posting the same text again
    // returns without raising the version.
    auto it = std::find_if(b.notices.begin(), b.notices.end(), [&](const auto& n) { return n.first == rKey; });
    if (it == b.notices.end())
        b.notices.emplace_back(std::string(rKey), std::move(rText));
    else if (it->second != rText)
        it->second = std::move(rText);
    else
        return;
    ++b.version;
}

void Notices::Withdraw(std::string_view rKey) {
    Board& b = TheBoard();
    std::lock_guard lock(b.mutex);
    if (std::erase_if(b.notices, [&](const auto& n) { return n.first == rKey; }) > 0) ++b.version;
}

std::vector<std::string> Notices::Texts() {
    Board& b = TheBoard();
    std::lock_guard lock(b.mutex);
    std::vector<std::string> texts;
    texts.reserve(b.notices.size());
    for (const auto& n : b.notices) texts.push_back(n.second);
    return texts;
}

// Reads the atomic without taking the mutex.
uint64_t Notices::Version() { return TheBoard().version.load(); }

void Notices::Clear() {
    Board& b = TheBoard();
    std::lock_guard lock(b.mutex);
    if (b.notices.empty()) return;
    b.notices.clear();
    ++b.version;
}

}  // namespace Engine

// UIEvent<Args...>: the listener list of a widget (a button's clicks, a toggle's changes). Listeners
// are kept in the order they were added; AddListener hands back an id for RemoveListener, since
// std::function has no identity of its own. A listener may add or remove listeners while the event
// is being invoked: the invocation walks the list as it was when it began.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener at the end; returns its id (never 0).
    uint64_t AddListener(Listener rListener) {
        uint64_t id = ++mNextId;
        mListeners.push_back({id, std::move(rListener)});
        return id;
    }
    // Removes the listener with that id; false when there is none.
    bool RemoveListener(uint64_t rId) {
        for (auto it = mListeners.begin(); it != mListeners.end(); ++it)
            if (it->id == rId) {
                mListeners.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() { mListeners.clear(); }
    size_t ListenerCount() const { return mListeners.size(); }

    // Calls every listener in order with the given arguments.
    void Invoke(Args... rArgs) {
        if (mListeners.empty()) return;
        std::vector<Entry> snapshot = mListeners;
        for (auto& e : snapshot)
            if (e.fn) e.fn(rArgs...);
    }

private:
    struct Entry {
        uint64_t id;
        Listener fn;
    };
    std::vector<Entry> mListeners;
    uint64_t mNextId = 0;
};

}  // namespace Engine

// EventCenter: a process-wide table of typed callback chains keyed by GameEventType. The first
// listener of an event fixes the chain's shape (its argument types) until the chain is empty
// again; adding, removing or broadcasting with another shape raises an EventCenterError carrying
// the message, and leaves the table as it was. Everything else is silent.
#pragma once

#include "game/common/CallBack.h"
#include "game/common/GameEventType.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

class EventCenterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EventCenter {
public:
    EventCenter() = delete;

    template <class... Args>
    static void AddListener(GameEventType eventType, const CallBack<Args...>& callBack) {
        OnListenerAdding(eventType, callBack);
        ChainOf<Args...>(eventType).push_back(callBack);
    }

    template <class... Args>
    static void RemoveListener(GameEventType eventType, const CallBack<Args...>& callBack) {
        if (!OnListenerRemoving(eventType, callBack)) return;
        auto& chain = ChainOf<Args...>(eventType);
        // The last occurrence goes: a callback added twice is taken out one at a time.
        auto it = std::find(chain.rbegin(), chain.rend(), callBack);
        if (it != chain.rend()) chain.erase(std::next(it).base());
        OnListenerRemoved(eventType);
    }

    // The argument types fix the shape looked for: Broadcast(UnlockSkinItem, 3) is CallBack<int>.
    template <class... Args>
    static void Broadcast(GameEventType eventType, Args... rArgs) {
        auto it = Table().find(eventType);
        if (it == Table().end()) return;
        if (it->second.size() == 0 || it->second.shape != typeid(CallBack<Args...>))
            throw EventCenterError(fmt::format("广播事件错误：事件{}对应委托具有不同的类型", Name(eventType)));
        // A copy, so that a listener may add or remove listeners while the chain is called.
        std::vector<CallBack<Args...>> chain = ChainOf<Args...>(eventType);
        for (auto& c : chain) c(rArgs...);
    }

    static void ClearAllListener() { Table().clear(); }

    // How many callbacks the chain of an event holds (0 when it has no entry).
    static size_t ListenerCount(GameEventType eventType) {
        auto it = Table().find(eventType);
        return it == Table().end() ? 0 : it->second.size();
    }
    static bool HasEntry(GameEventType eventType) { return Table().count(eventType) != 0; }

private:
    struct Entry {
        std::type_index shape = typeid(void);
        std::string shapeName;
        std::shared_ptr<void> chain;  // std::vector<CallBack<Args...>> of the entry's shape
        size_t (*count)(const void*) = nullptr;
        size_t size() const { return chain ? count(chain.get()) : 0; }
    };

    static std::map<GameEventType, Entry>& Table() {
        static std::map<GameEventType, Entry> sTable;
        return sTable;
    }
    static const char* Name(GameEventType rType) { return Engine::EnumName(rType); }

    template <class... Args>
    static std::vector<CallBack<Args...>>& ChainOf(GameEventType eventType) {
        return *static_cast<std::vector<CallBack<Args...>>*>(Table()[eventType].chain.get());
    }

    template <class... Args>
    static void OnListenerAdding(GameEventType eventType, const CallBack<Args...>&) {
        using Shape = CallBack<Args...>;
        auto& table = Table();
        auto it = table.find(eventType);
        if (it == table.end()) it = table.emplace(eventType, Entry{}).first;
        Entry& e = it->second;
        if (e.size() != 0 && e.shape != typeid(Shape)) {
            throw EventCenterError(
                fmt::format("尝试为事件{}添加不同类型的委托，当前事件所对应的委托是{}，要添加的委托类型为{}",
                            Name(eventType), e.shapeName, Shape::ShapeName()));
        }
        if (e.shape != typeid(Shape)) {
            e.shape = typeid(Shape);
            e.shapeName = Shape::ShapeName();
            e.chain = std::make_shared<std::vector<Shape>>();
            e.count = [](const void* v) { return static_cast<const std::vector<Shape>*>(v)->size(); };
        }
    }

    // False when there is nothing to remove from (no entry): the removal ends silently.
    template <class... Args>
    static bool OnListenerRemoving(GameEventType eventType, const CallBack<Args...>&) {
        using Shape = CallBack<Args...>;
        auto it = Table().find(eventType);
        if (it == Table().end()) return false;
        if (it->second.size() == 0)
            throw EventCenterError(fmt::format("移除监听错误：事件{}没有对应的委托", Name(eventType)));
        if (it->second.shape != typeid(Shape))
            throw EventCenterError(
                fmt::format("移除监听错误：尝试为事件{}移除不同类型的委托，当前委托类型为{}，要移除的委托类型为{}",
                            Name(eventType), it->second.shapeName, Shape::ShapeName()));
        return true;
    }

    static void OnListenerRemoved(GameEventType eventType) {
        auto it = Table().find(eventType);
        if (it != Table().end() && it->second.size() == 0) Table().erase(it);
    }
};

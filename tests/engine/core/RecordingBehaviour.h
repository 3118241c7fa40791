// A behaviour that writes every lifecycle call into a shared journal, for order tests.
#pragma once

#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace TestSupport {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    // Lines that start with rPrefix, in order.
    std::vector<std::string> With(const std::string& rPrefix) const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.rfind(rPrefix, 0) == 0) out.push_back(l);
        return out;
    }
    size_t Count(const std::string& rLine) const {
        size_t n = 0;
        for (auto& l : lines) n += l == rLine;
        return n;
    }
};

class Recorder : public Engine::Behaviour {
public:
    static inline Journal* sJournal = nullptr;
    // The tag the next Recorder takes (its creation call may run inside AddComponent).
    static inline std::string sNextTag = "R";
    std::string tag = sNextTag;

    void OnCreate() override { Log("create"); }
    void OnEnabled() override { Log("enable"); }
    void OnStart() override { Log("start"); }
    void OnUpdate() override { Log("update"); }
    void OnFixedUpdate() override { Log("fixed"); }
    void OnLateUpdate() override { Log("late"); }
    void OnDisabled() override { Log("disable"); }
    void OnDestroyed() override { Log("destroy"); }

private:
    void Log(const char* rWhat) {
        if (sJournal) sJournal->Add(tag + ":" + rWhat);
    }
};

}  // namespace TestSupport

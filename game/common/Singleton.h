// Utils::Singleton<T>: a plain object created on first access with its parameterless
// constructor, set up by its Initialize(), and kept for the rest of the process.
#pragma once

#include <memory>

namespace Utils {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    // The instance, created and initialised on the first call.
    static T* Instance() {
        if (_instance == nullptr) {
            _instance.reset(new T());
            _instance->Initialize();
        }
        return _instance.get();
    }

    // The derived class's set-up, run once right after construction.
    virtual void Initialize() = 0;

protected:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Utils

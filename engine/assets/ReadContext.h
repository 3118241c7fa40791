// ReadContext: the state of reading one asset (where it comes from, the JSON pointer of the value
// being read, the first problem met) and RefResolver, which turns reference paths into objects
// while a template or scene is read. Depends on: AssetOrigin.
#pragma once

#include "engine/assets/AssetOrigin.h"

#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

// Resolves reference paths while a template or scene is read.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    // The object at rPath ("." for the root of a template; a scene's paths start with a root
    // name); nullptr when it leads nowhere.
    virtual SceneObject* ResolveObject(std::string_view rPath) const = 0;
};

// State of one read: the asset it comes from, the JSON pointer of the value being read, the first
// problem met, and the reference resolver (none for data assets, which hold no scene references).
class ReadContext {
public:
    ReadContext(const AssetOrigin& rOrigin, const RefResolver* rRefs = nullptr) : mOrigin(rOrigin), mRefs(rRefs) {}

    const AssetOrigin& Origin() const { return mOrigin; }
    const RefResolver* Refs() const { return mRefs; }
    void SetRefs(const RefResolver* rRefs) { mRefs = rRefs; }
    // The JSON pointer of the value being read, e.g. "/children/2/components/0/fields/speed".
    const std::string& Pointer() const { return mPointer; }
    // Moves the read to another place of the document (readers that come back to a value later).
    void ResetPointer(std::string rPointer) { mPointer = std::move(rPointer); }

    // Records the problem with the current pointer (the first one wins). Always returns false.
    bool Fail(std::string rProblem);
    bool Failed() const { return mFailed; }
    const std::string& Problem() const { return mProblem; }
    const std::string& ProblemPointer() const { return mProblemPointer; }
    // Logs the recorded problem as one error line.
    void Report() const;

    // Scope guard: appends "/key" (escaped) or "/index" to the pointer while it lives.
    class Scope {
    public:
        Scope(ReadContext& rContext, std::string_view rKey);
        Scope(ReadContext& rContext, size_t rIndex);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& mContext;
        size_t mLength;
    };

private:
    const AssetOrigin& mOrigin;
    const RefResolver* mRefs;
    std::string mPointer;
    bool mFailed = false;
    std::string mProblem;
    std::string mProblemPointer;
};

}  // namespace Engine

// Reading described values from JSON: every describe kind has one JSON form, so templates, scenes
// and data assets need no code per class. Depends on: engine/core (TypeInfo), nlohmann-json.
//
// Forms by kind: bool; integers (range-checked, no fraction); float/double (any number); string;
// Vec2/3/4 as [x, y(, z(, w))]; Quat as [x, y, z] Euler degrees or [x, y, z, w]; Color as
// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1; enums by member name; Ref<T> as a path
// relative to the template root ("Body/Head", "." for the root) with an optional component type
// ("Body/Head:Text" or "Body/Head:Engine::Text"), null for none; lists as arrays; described
// structs as objects with fields by name; custom kinds by their own CustomFieldOps.
//
// A reader stops at the first problem; the caller reports it once (file, JSON pointer, problem).
#pragma once

#include "engine/assets/AssetOrigin.h"
#include "engine/core/TypeInfo.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine {

class SceneObject;
class ReadContext;
class CloneMap;

// How a custom field kind (TypeKind::Custom) is read from JSON and remapped when a tree is cloned.
// A module that teaches describe a kind through TypeTraits stores a pointer to a static instance
// of this in TypeInfo::custom.
struct CustomFieldOps {
    // Reads rJson into the field at rField; on a problem calls rContext.Fail and returns false.
    bool (*read)(const nlohmann::json& rJson, void* rField, ReadContext& rContext) = nullptr;
    // Points references inside the cloned tree at their copies; nullptr when the kind holds none.
    void (*remap)(void* rField, const CloneMap& rMap) = nullptr;
};

// The custom ops of a type, or nullptr when it has none.
const CustomFieldOps* FindCustomOps(const TypeInfo& rType);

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

// Reads rJson as a value of rType into rDst (which holds a value of that type). False on the first
// problem, recorded in rContext; rDst may then be partly written.
bool ReadValue(const TypeInfo& rType, void* rDst, const nlohmann::json& rJson, ReadContext& rContext);

// Reads the members of a described struct or component from a JSON object. Keys listed in
// rIgnoredKeys (e.g. "$type") are skipped; any other unknown key is a problem.
bool ReadFields(const TypeInfo& rType, void* rOwner, const nlohmann::json& rJson, ReadContext& rContext,
                std::initializer_list<std::string_view> rIgnoredKeys = {});

// Parses an asset's text; on broken JSON logs one error line with the line and column and returns
// false. Nesting deeper than a sane asset needs is broken JSON too.
bool ParseAssetText(std::string_view rText, const AssetOrigin& rOrigin, nlohmann::json& rOut);

// A short description of a JSON value's type for error lines ("a string", "an array").
std::string JsonTypeName(const nlohmann::json& rJson);

}  // namespace Engine

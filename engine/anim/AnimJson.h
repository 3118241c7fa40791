// Reading the animation assets' JSON with a location for every complaint. Internal to
// engine/anim: the loaders throw AnimJson::Error inside and turn it into one error line
// ("origin: /layers/0/states/2/speed: expected a number") and a null result.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine::AnimJson {

struct Error : std::runtime_error {
    Error(std::string rPointer, std::string rProblem)
        : std::runtime_error((rPointer.empty() ? "/" : rPointer) + ": " + rProblem),
          pointer(std::move(rPointer)),
          problem(std::move(rProblem)) {}
    std::string pointer;  // JSON pointer; empty for the document as a whole
    std::string problem;
};

// Runs rRead; on bad input calls rReport once with the error and returns null.
template <class F, class R>
auto Guard(F&& rRead, R&& rReport) -> decltype(rRead()) {
    try {
        return rRead();
    } catch (const Error& e) {
        rReport(e);
    } catch (const nlohmann::json::exception& e) {
        rReport(Error("", e.what()));
    }
    return nullptr;
}

// A JSON value with the path that led to it.
class Node {
public:
    Node(const nlohmann::json& rValue, std::string rPath) : mValue(rValue), mPath(std::move(rPath)) {}

    const nlohmann::json& Value() const { return mValue; }
    const std::string& Path() const { return mPath.empty() ? kRoot : mPath; }
    [[noreturn]] void Fail(std::string_view rProblem) const;

    Node Object() const;  // this node, checked to be an object
    // Checks that this object has no member but these (a misspelt key is bad input, not a default).
    const Node& Keys(std::initializer_list<std::string_view> rAllowed) const;
    bool Has(std::string_view rKey) const { return mValue.is_object() && mValue.contains(rKey); }
    Node At(std::string_view rKey) const;  // a required member
    Node At(size_t rIndex) const;
    size_t ArraySize() const;  // checks that this is an array

    std::string String() const;
    float Number() const;
    bool Bool() const;
    Vec3 Vector3() const;  // [x, y, z]

    std::string String(std::string_view rKey, std::string rDefault) const;
    float Number(std::string_view rKey, float rDefault) const;
    bool Bool(std::string_view rKey, bool rDefault) const;

private:
    static inline const std::string kRoot = "/";
    const nlohmann::json& mValue;
    std::string mPath;
};

}  // namespace Engine::AnimJson

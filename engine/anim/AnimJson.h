// Reading the animation assets' JSON with a location for every complaint. Internal to
// engine/anim: the loaders throw AnimJson::Error inside and turn it into one error line
// ("origin: /layers/0/states/2/speed: expected a number") and a null result.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine::AnimJson {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value with the path that led to it.
class Node {
public:
    Node(const nlohmann::json& rValue, std::string rPath) : mValue(rValue), mPath(std::move(rPath)) {}

    const nlohmann::json& Value() const { return mValue; }
    const std::string& Path() const { return mPath.empty() ? kRoot : mPath; }
    [[noreturn]] void Fail(std::string_view rProblem) const;

    Node Object() const;  // this node, checked to be an object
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

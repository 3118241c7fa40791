/*
 * Walks a JSON document while remembering the path to each value, so a failed check at any depth
 * throws an Error that names the spot. At steps down to a child and extends the path, the typed
 * readers check the kind before converting, and Fail does the throwing for all of them. A Node
 * refers to its JSON value without copying it, so the document must outlive the Nodes.
 */
#include "engine/anim/AnimJson.h"

#include <cmath>

namespace Engine::AnimJson {

void Node::Fail(std::string_view rProblem) const { throw Error(mPath, std::string(rProblem)); }

const Node& Node::Keys(std::initializer_list<std::string_view> rAllowed) const {
    Object();
    for (auto it = mValue.begin(); it != mValue.end(); ++it) {
        bool known = it.key() == "$type";  // the resource loader's kind tag
        for (std::string_view k : rAllowed) known = known || it.key() == k;
        // A Node for the unknown member is built just to fail, so the error points at that member
        // and not at the object around it.
        if (!known) Node(it.value(), mPath + "/" + it.key()).Fail("unknown key \"" + it.key() + "\"");
    }
    return *this;
}

Node Node::Object() const {
    if (!mValue.is_object()) Fail("expected an object");
    return *this;
}

Node Node::At(std::string_view rKey) const {
    Object();
    auto it = mValue.find(rKey);
    if (it == mValue.end()) Fail("missing \"" + std::string(rKey) + "\"");
    return Node(*it, mPath + "/" + std::string(rKey));
}

// A bad index is reported at the array's own path, since the element has none.
Node Node::At(size_t rIndex) const {
    if (!mValue.is_array() || rIndex >= mValue.size()) Fail("no element " + std::to_string(rIndex));
    return Node(mValue[rIndex], mPath + "/" + std::to_string(rIndex));
}

size_t Node::ArraySize() const {
    if (!mValue.is_array()) Fail("expected an array");
    return mValue.size();
}

std::string Node::String() const {
    if (!mValue.is_string()) Fail("expected a string");
    return mValue.get<std::string>();
}

float Node::Number() const {
    if (!mValue.is_number()) Fail("expected a number");
    float v = mValue.get<float>();
    // Checked after the conversion because a number such as 1e39 is valid JSON but too large for a
    // float.
    if (!std::isfinite(v)) Fail("expected a finite number");
    return v;
}

bool Node::Bool() const {
    if (!mValue.is_boolean()) Fail("expected true or false");
    return mValue.get<bool>();
}

Vec3 Node::Vector3() const {
    if (ArraySize() != 3) Fail("expected three numbers");
    return {At(size_t(0)).Number(), At(size_t(1)).Number(), At(size_t(2)).Number()};
}

// The default covers only an absent member. One that is present with the wrong type, null
// included, still fails.
std::string Node::String(std::string_view rKey, std::string rDefault) const {
    return Has(rKey) ? At(rKey).String() : rDefault;
}
float Node::Number(std::string_view rKey, float rDefault) const { return Has(rKey) ? At(rKey).Number() : rDefault; }
bool Node::Bool(std::string_view rKey, bool rDefault) const { return Has(rKey) ? At(rKey).Bool() : rDefault; }

}  // namespace Engine::AnimJson

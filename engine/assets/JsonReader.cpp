/*
 * Turns asset text into described C++ values in two stages. ParseAssetText checks size, string
 * length and nesting on the raw text before it builds a JSON document. ReadValue then switches on
 * the TypeInfo's kind and writes through an untyped destination pointer, calling itself for list
 * elements and ReadFields for structs. The ReadContext passed along holds the JSON pointer and the
 * first problem: a reader that fails records it there and returns false, and its callers hand that
 * false straight up. References to scene objects also need the context's resolver.
 */
#include "engine/assets/JsonReader.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

using nlohmann::json;

std::string JsonTypeName(const json& rJson) {
    switch (rJson.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a bool";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "an integer";
        case json::value_t::number_float:
            return "a number";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        default:
            return "a value of another kind";
    }
}

namespace {

// Keeps control bytes of a broken file out of the log line.
std::string Printable(std::string_view rText) {
    std::string out;
    for (unsigned char c : rText) out += (c >= 0x20 && c < 0x7f) ? char(c) : '?';
    return out;
}

}  // namespace

// The checks run from cheap to costly: the size alone, one pass over the bytes, then the real
// parse. rOut is assigned only when the parse succeeds, so it keeps its old value on every false
// return.
bool ParseAssetText(std::string_view rText, const AssetOrigin& rOrigin, json& rOut) {
    if (rText.size() > kMaxAssetFileBytes) {
        // No ReadContext exists at this stage, so problems are logged directly, with an empty JSON
        // pointer that stands for the whole document.
        ReportAssetError(
            rOrigin, "",
            fmt::format("the file is {} bytes; an asset may hold at most {} bytes", rText.size(), kMaxAssetFileBytes));
        return false;
    }
    // The parser itself is not recursive, but everything that walks the result is: refuse
    // absurd nesting before anyone walks it. Every string is copied again and again on its way
    // into objects (names, texts, paths): refuse absurd lengths here too.
    int depth = 0, maxDepth = 0;
    // Brackets inside a string are text, not nesting, so the scan has to know when it is in one.
    // The escaped flag makes the byte after a backslash count as plain content; without it, an
    // escaped quote would seem to end the string.
    bool inString = false, escaped = false;
    size_t stringStart = 0;
    for (size_t i = 0; i < rText.size(); ++i) {
        const char c = rText[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            // The distance includes the opening quote. A string of 4096 bytes has its closing
            // quote at distance 4097 and passes; one byte more reaches 4098 and is refused. Bytes
            // are counted as written in the file, so an escape such as \n counts as two.
            if (i - stringStart > kMaxAssetStringBytes + 1) {
                ReportAssetError(rOrigin, "",
                                 fmt::format("broken JSON: a string longer than {} bytes (at byte {})",
                                             kMaxAssetStringBytes, stringStart));
                return false;
            }
            continue;
        }
        // Only the deepest point matters here: "[[1],[2]]" gives 2. Brackets that don't pair up
        // are left for the parser to report.
        if (c == '"')
            inString = true, stringStart = i;
        else if (c == '[' || c == '{')
            maxDepth = std::max(maxDepth, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    if (maxDepth > kMaxAssetJsonDepth) {
        ReportAssetError(rOrigin, "", fmt::format("broken JSON: nested deeper than {} levels", kMaxAssetJsonDepth));
        return false;
    }
    try {
        rOut = json::parse(rText.begin(), rText.end());
    } catch (const json::exception& e) {
        // what() reads "[json.exception.parse_error.101] parse error at line 3, column 7: ...";
        // a number too large for a double is an out_of_range error of the parser.
        std::string what = e.what();
        // Drops the library's bracketed error id so the log line starts with the readable part. A
        // message without that marker is kept whole.
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        ReportAssetError(rOrigin, "", "broken JSON: " + Printable(what));
        return false;
    }
    return true;
}

namespace {

// Hands back Fail's false, so a reader can record the mismatch and leave in one return statement.
bool Expected(ReadContext& rCtx, std::string_view rWhat, const json& rGot) {
    return rCtx.Fail(fmt::format("expected {}, got {}", rWhat, JsonTypeName(rGot)));
}

// rDst must point to an I, as the cast is unchecked. A value with a fraction or exponent, even
// 3.0, is stored as a float and refused, and so is a whole number too large for 64 bits. The
// destination is written only after the range check.
template <class I>
bool ReadInteger(void* rDst, const json& rJson, ReadContext& rCtx) {
    if (!rJson.is_number_integer()) return Expected(rCtx, "an integer", rJson);
    bool fits;
    I value{};
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // form is compared in its own width. For uint8_t, 300 takes this branch and fails against 255.
    if (rJson.is_number_unsigned()) {
        uint64_t u = rJson.get<uint64_t>();
        fits = u <= uint64_t(std::numeric_limits<I>::max());
        value = I(u);
    } else {
        int64_t s = rJson.get<int64_t>();
        // The test for s < 0 comes before the unsigned comparison because a negative number turned
        // into uint64_t becomes huge: -5 for an int32_t would otherwise fail the upper bound. For
        // unsigned targets the first comparison already refuses it, as -1 is below 0.
        fits = s >= int64_t(std::numeric_limits<I>::min()) &&
               (s < 0 || uint64_t(s) <= uint64_t(std::numeric_limits<I>::max()));
        value = I(s);
    }
    if (!fits)
        return rCtx.Fail(fmt::format("{} is out of range ({} to {})", rJson.dump(),
                                     int64_t(std::numeric_limits<I>::min()), uint64_t(std::numeric_limits<I>::max())));
    *static_cast<I*>(rDst) = value;
    return true;
}

// Integers are accepted too and converted, so whole numbers beyond 2^53 may be rounded.
bool ReadNumber(double& rOut, const json& rJson, ReadContext& rCtx) {
    if (!rJson.is_number()) return Expected(rCtx, "a number", rJson);
    rOut = rJson.get<double>();
    return true;
}

bool ReadFloat(float& rOut, const json& rJson, ReadContext& rCtx) {
    double d = 0;
    if (!ReadNumber(d, rJson, rCtx)) return false;
    // The check is made on the double, before narrowing: 1e39 is a valid double but lies above the
    // largest float, about 3.4e38. Values in range are rounded to the nearest float, without an
    // error.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
        return rCtx.Fail(fmt::format("{} is out of the range of a float", rJson.dump()));
    rOut = float(d);
    return true;
}

// Reads an array of exactly one of the given lengths of numbers; rCount receives the length.
bool ReadFloats(float* rOut, size_t rMin, size_t rMax, size_t& rCount, const json& rJson, ReadContext& rCtx,
                std::string_view rWhat) {
    // The two failures get different words: an array of the wrong length is described by its
    // length, anything else by its JSON type.
    if (!rJson.is_array() || rJson.size() < rMin || rJson.size() > rMax) {
        if (rJson.is_array())
            return rCtx.Fail(fmt::format("expected {}, got an array of {} numbers", rWhat, rJson.size()));
        return Expected(rCtx, rWhat, rJson);
    }
    // rOut must have room for rMax floats. When an element fails, those before it have already
    // been written, which is why callers pass a local buffer and not the field itself.
    rCount = rJson.size();
    for (size_t i = 0; i < rCount; ++i) {
        // The scope adds the index to the pointer, so the bad element of [1, "a", 3] is reported
        // at ".../1".
        ReadContext::Scope s(rCtx, i);
        if (!ReadFloat(rOut[i], rJson[i], rCtx)) return false;
    }
    return true;
}

// Splits "Body/Head:Engine::Text" into the path and the type name at the first single colon.
void SplitRef(std::string_view rText, std::string_view& rPath, std::string_view& rType) {
    // In "Body/Head:Engine::Text" the colon at index 9 is followed by 'E', so the text splits
    // there into "Body/Head" and "Engine::Text". A double colon is stepped over as a pair, so
    // "Engine::Text" on its own is all path.
    for (size_t i = 0; i < rText.size(); ++i) {
        if (rText[i] != ':') continue;
        if (i + 1 < rText.size() && rText[i + 1] == ':') {
            ++i;
            continue;
        }
        rPath = rText.substr(0, i);
        rType = rText.substr(i + 1);
        return;
    }
    rPath = rText;
    rType = {};
}

// Works in three steps: null clears the reference, the resolver turns the path into an object, and
// for a component field a component is then picked on that object by its written type or by the
// field's own type. The destination is set only once everything has been found.
bool ReadRef(const TypeInfo& rType, void* rDst, const json& rJson, ReadContext& rCtx) {
    const TypeInfo& target = *rType.target;
    if (rJson.is_null()) {
        // An object reference is recognised by its refSetObject; a type without one must supply
        // refSetComponent.
        if (rType.refSetObject)
            rType.refSetObject(rDst, nullptr);
        else
            rType.refSetComponent(rDst, nullptr);
        return true;
    }
    if (!rJson.is_string()) return Expected(rCtx, "a reference path (string) or null", rJson);
    if (!rCtx.Refs()) return rCtx.Fail("a reference to a scene object can only be set in a template or a scene");
    // Bound by reference because path and typeName are views into this string and must stay valid
    // for the messages below.
    const std::string& text = rJson.get_ref<const std::string&>();
    std::string_view path, typeName;
    SplitRef(text, path, typeName);
    SceneObject* object = rCtx.Refs()->ResolveObject(path);
    if (!object) return rCtx.Fail(fmt::format("reference '{}' leads nowhere: no object at '{}'", text, path));

    // An object field has no use for a component type, so "Body:Text" is refused here and not
    // quietly cut down to "Body".
    if (target.kind == TypeKind::SceneObject) {
        if (!typeName.empty())
            return rCtx.Fail(fmt::format("reference '{}' names a component, but the field holds an object", text));
        rType.refSetObject(rDst, object);
        return true;
    }
    Component* found = nullptr;
    if (!typeName.empty()) {
        // A written type has to be registered and be a component. Whether it suits the field is
        // left to refSetComponent at the end.
        const TypeInfo* named = Registry::Find(typeName);
        if (!named || named->kind != TypeKind::Component)
            return rCtx.Fail(fmt::format("reference '{}': unknown component type '{}'", text, typeName));
        found = object->GetComponent(*named);
        if (!found)
            return rCtx.Fail(fmt::format("reference '{}' leads nowhere: '{}' has no {}", text, path, named->shortName));
    } else {
        // With no type written, the first component in the object's order that is an instance of
        // the field's type wins, so order matters when several fit. Components waiting to be
        // destroyed are passed over, since the reference would soon lead to nothing.
        for (auto& c : object->Components())
            if (!c->IsDestroyRequested() && target.isInstance && target.isInstance(c.get())) {
                found = c.get();
                break;
            }
        if (!found)
            return rCtx.Fail(fmt::format("reference '{}' leads nowhere: '{}' has no {}", text, path, target.shortName));
    }
    // This can fail when the path names a type: the component exists on the object but is not of
    // the kind the field holds.
    if (!rType.refSetComponent(rDst, found))
        return rCtx.Fail(
            fmt::format("reference '{}' is a {}, not a {}", text, found->GetType().shortName, target.shortName));
    return true;
}

}  // namespace

// rDst is cast without a check, so rType must be the true type of the object behind it. Each
// recursive step goes one JSON level deeper, so for a document from ParseAssetText the nesting
// limit also bounds the recursion.
bool ReadValue(const TypeInfo& rType, void* rDst, const json& rJson, ReadContext& rCtx) {
    switch (rType.kind) {
        case TypeKind::Bool:
            if (!rJson.is_boolean()) return Expected(rCtx, "true or false", rJson);
            *static_cast<bool*>(rDst) = rJson.get<bool>();
            return true;
        case TypeKind::Int32:
            return ReadInteger<int32_t>(rDst, rJson, rCtx);
        case TypeKind::Int64:
            return ReadInteger<int64_t>(rDst, rJson, rCtx);
        case TypeKind::UInt8:
            return ReadInteger<uint8_t>(rDst, rJson, rCtx);
        case TypeKind::UInt32:
            return ReadInteger<uint32_t>(rDst, rJson, rCtx);
        case TypeKind::Float:
            return ReadFloat(*static_cast<float*>(rDst), rJson, rCtx);
        case TypeKind::Double:
            return ReadNumber(*static_cast<double*>(rDst), rJson, rCtx);
        case TypeKind::String:
            if (!rJson.is_string()) return Expected(rCtx, "a string", rJson);
            *static_cast<std::string*>(rDst) = rJson.get<std::string>();
            return true;
        // The vector kinds read into a local array first, so a bad component leaves the old vector
        // whole.
        case TypeKind::Vec2: {
            float v[2];
            size_t n;
            if (!ReadFloats(v, 2, 2, n, rJson, rCtx, "[x, y]")) return false;
            *static_cast<Vec2*>(rDst) = {v[0], v[1]};
            return true;
        }
        case TypeKind::Vec3: {
            float v[3];
            size_t n;
            if (!ReadFloats(v, 3, 3, n, rJson, rCtx, "[x, y, z]")) return false;
            *static_cast<Vec3*>(rDst) = {v[0], v[1], v[2]};
            return true;
        }
        case TypeKind::Vec4: {
            float v[4];
            size_t n;
            if (!ReadFloats(v, 4, 4, n, rJson, rCtx, "[x, y, z, w]")) return false;
            *static_cast<Vec4*>(rDst) = {v[0], v[1], v[2], v[3]};
            return true;
        }
        case TypeKind::Quat: {
            float v[4];
            size_t n;
            if (!ReadFloats(v, 3, 4, n, rJson, rCtx, "[x, y, z] in degrees or a quaternion [x, y, z, w]")) return false;
            // The length alone decides the meaning: three numbers are angles in degrees, four are
            // a quaternion.
            if (n == 3) {
                *static_cast<Quat*>(rDst) = Math::Euler(Vec3{v[0], v[1], v[2]});
                return true;
            }
            // JSON puts w last, but the constructor takes it first.
            Quat q(v[3], v[0], v[1], v[2]);
            float len = glm::length(q);
            // The length is a divisor below, so zero or nearly zero is refused first. [0, 0, 0, 2]
            // has length 2 and is stored as w = 1, the identity.
            if (!(len > 1e-6f)) return rCtx.Fail("a rotation quaternion must not be zero");
            *static_cast<Quat*>(rDst) = q / len;
            return true;
        }
        case TypeKind::Color: {
            Color& c = *static_cast<Color*>(rDst);
            if (rJson.is_string()) {
                const std::string& s = rJson.get_ref<const std::string&>();
                if (!Color::FromHex(s.c_str(), c))
                    return rCtx.Fail(fmt::format("'{}' is not a colour: expected \"#RRGGBB\" or \"#RRGGBBAA\"", s));
                return true;
            }
            // Alpha starts at 1 and ReadFloats overwrites only the numbers present, so [1, 0, 0]
            // becomes an opaque red.
            float v[4] = {1, 1, 1, 1};
            size_t n;
            if (!ReadFloats(v, 3, 4, n, rJson, rCtx, "a colour \"#RRGGBB[AA]\" or [r, g, b(, a)]")) return false;
            c = {v[0], v[1], v[2], v[3]};
            return true;
        }
        case TypeKind::Enum: {
            if (!rJson.is_string()) return Expected(rCtx, fmt::format("a member name of {}", rType.shortName), rJson);
            const std::string& s = rJson.get_ref<const std::string&>();
            const EnumEntry* e = rType.FindEnum(s);
            if (!e) {
                // The message lists each valid name, so a misspelt one can be put right from the
                // log line alone.
                std::string names;
                for (auto& entry : rType.enumEntries) names += (names.empty() ? "" : ", ") + entry.name;
                return rCtx.Fail(fmt::format("'{}' is not a member of {} ({})", s, rType.shortName, names));
            }
            rType.enumSet(rDst, e->value);
            return true;
        }
        case TypeKind::Ref:
            return ReadRef(rType, rDst, rJson, rCtx);
        case TypeKind::List: {
            if (!rJson.is_array()) return Expected(rCtx, "an array", rJson);
            rType.listResize(rDst, 0);  // a list in an asset replaces the default, it doesn't append
            // Growing from zero gives fresh elements. Otherwise a struct element that leaves out a
            // field could keep the value of the default element at the same index.
            rType.listResize(rDst, rJson.size());
            for (size_t i = 0; i < rJson.size(); ++i) {
                ReadContext::Scope s(rCtx, i);
                // Elements are read in place, so after a failure the list has its full length with
                // only the earlier elements filled.
                if (!ReadValue(*rType.element, rType.listAt(rDst, i), rJson[i], rCtx)) return false;
            }
            return true;
        }
        case TypeKind::Struct:
            return ReadFields(rType, rDst, rJson, rCtx);
        case TypeKind::Custom: {
            const CustomFieldOps* ops = FindCustomOps(rType);
            // A custom kind may come without a read function, so both the table and its entry are
            // tested before the call.
            if (!ops || !ops->read) return rCtx.Fail(fmt::format("a {} can't be read from an asset", rType.shortName));
            return ops->read(rJson, rDst, rCtx);
        }
        // These kinds have no JSON form and share the error below. They are listed in place of a
        // default label so that a compiler can warn when a new kind is not handled.
        case TypeKind::Opaque:
        case TypeKind::SceneObject:
        case TypeKind::Component:
        case TypeKind::Interface:
            break;
    }
    return rCtx.Fail(fmt::format("a {} ({}) can't be read from an asset", rType.shortName, TypeKindName(rType.kind)));
}

// The keys of the JSON object drive the loop, not the fields of the type, so a field the asset
// leaves out keeps its present value. The library keeps keys sorted, so fields are read in
// alphabetical order and, of two bad ones, the alphabetically first is reported.
bool ReadFields(const TypeInfo& rType, void* rOwner, const json& rJson, ReadContext& rCtx,
                std::initializer_list<std::string_view> rIgnoredKeys) {
    if (!rJson.is_object()) return Expected(rCtx, fmt::format("an object of {} fields", rType.shortName), rJson);
    for (auto it = rJson.begin(); it != rJson.end(); ++it) {
        const std::string& key = it.key();
        bool ignored = false;
        for (auto k : rIgnoredKeys) ignored |= (k == key);
        if (ignored) continue;
        // Opened before the lookup so that an unknown key is reported at its own place and not at
        // the object around it.
        ReadContext::Scope s(rCtx, key);
        const FieldInfo* field = rType.FindField(key);
        if (!field) return rCtx.Fail(fmt::format("{} has no field '{}'", rType.shortName, key));
        if (!ReadValue(*field->type, field->address(rOwner), it.value(), rCtx)) return false;
    }
    return true;
}

// Checks the JSON form only, not whether the path leads to an asset. The reset comes first so a
// path left from an earlier read can't survive null or a failure.
bool ReadAssetPath(const json& rJson, std::optional<std::string>& rPath, ReadContext& rContext) {
    rPath.reset();
    if (rJson.is_null()) return true;
    if (!rJson.is_string()) return Expected(rContext, "an asset path or null", rJson);
    rPath = rJson.get<std::string>();
    return true;
}

}  // namespace Engine

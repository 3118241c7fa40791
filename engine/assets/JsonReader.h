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
#include "engine/assets/CustomFieldOps.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/TypeInfo.h"

#include <fmt/core.h>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Reads rJson as a value of rType into rDst (which holds a value of that type). False on the first
// problem, recorded in rContext; rDst may then be partly written.
bool ReadValue(const TypeInfo& rType, void* rDst, const nlohmann::json& rJson, ReadContext& rContext);

// Reads the members of a described struct or component from a JSON object. Keys listed in
// rIgnoredKeys (e.g. "$type") are skipped; any other unknown key is a problem.
bool ReadFields(const TypeInfo& rType, void* rOwner, const nlohmann::json& rJson, ReadContext& rContext,
                std::initializer_list<std::string_view> rIgnoredKeys = {});

// Bounds of what an asset may hold, far above what the game's own files need (tens of kilobytes,
// strings of tens of characters), so that a broken or hostile file cannot take gigabytes.
constexpr size_t kMaxAssetFileBytes = 4u << 20;
constexpr size_t kMaxAssetStringBytes = 4096;
constexpr int kMaxAssetJsonDepth = 200;

// Parses an asset's text; on broken JSON logs one error line with the line and column and returns
// false. A text longer than kMaxAssetFileBytes, a string (or key) longer than kMaxAssetStringBytes
// and nesting deeper than kMaxAssetJsonDepth are refused the same way, the limit in the line.
bool ParseAssetText(std::string_view rText, const AssetOrigin& rOrigin, nlohmann::json& rOut);

// Reads an asset field's JSON form: a resource path into rPath, or null (rPath left empty). False,
// recorded in rContext, for anything else.
bool ReadAssetPath(const nlohmann::json& rJson, std::optional<std::string>& rPath, ReadContext& rContext);

// A short description of a JSON value's type for error lines ("a string", "an array").
std::string JsonTypeName(const nlohmann::json& rJson);

}  // namespace Engine

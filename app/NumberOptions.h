// NumberOptions: the checks of the command line's number options. Each takes the text as typed and
// refuses, with a short message naming the range, whatever is not a plain number inside it: no
// wrap of "-1" into the largest seed, no "nan" that compares as inside every range, no range
// printed as the type's 300-digit limits. Depends on: CLI11.
#pragma once

#include "engine/core/Decimal.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace NumberOptions {

// A whole number from rMin to rMax, in decimal.
template <class T>
CLI::Validator WholeNumber(T rMin, T rMax) {
    const std::string range = "a whole number from " + std::to_string(rMin) + " to " + std::to_string(rMax);
    return CLI::Validator(
        [rMin, rMax, range](std::string& rText) -> std::string {
            T value{};
            const char* end = rText.data() + rText.size();
            auto [stop, ec] = std::from_chars(rText.data(), end, value);
            if (ec != std::errc() || stop != end || value < rMin || value > rMax) return "must be " + range;
            return {};
        },
        range);
}

// A finite number from rMin to rMax (the ends included), such as 0.5 or 1e-3.
inline CLI::Validator Number(double rMin, double rMax) {
    auto shown = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    const std::string range = "a number from " + shown(rMin) + " to " + shown(rMax);
    return CLI::Validator(
        [rMin, rMax, range](std::string& rText) -> std::string {
            const std::optional<double> read = Engine::ParseDecimal(rText);
            const double value = read.value_or(0.0);
            if (!read || !std::isfinite(value) || value < rMin || value > rMax) return "must be " + range;
            return {};
        },
        range);
}

// A path that names something: not empty.
inline CLI::Validator NonEmptyPath() {
    return CLI::Validator(
        [](std::string& rText) -> std::string {
            return rText.empty() ? std::string("must name a file, not be empty") : std::string();
        },
        "PATH");
}

}  // namespace NumberOptions

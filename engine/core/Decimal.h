// ParseDecimal: a plain decimal number ("0.5", "1e-3", "-2") read whole, or none. The standard
// library of the web build (libc++ 13) has no floating-point from_chars, so this reads with strtod,
// after refusing what strtod would take and from_chars would not (spaces, a "+", hexadecimal,
// "inf", "nan"). The program never changes the C locale, so the point is the decimal sign.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

inline std::optional<double> ParseDecimal(std::string_view rText) {
    if (rText.empty() || rText.find_first_not_of("0123456789.eE-") != std::string_view::npos) return std::nullopt;
    const std::string text(rText);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Engine

#pragma once
// Decimal text of numbers and back, exact and independent of the locale: std::to_chars and
// std::from_chars where the standard library has them for floating point, and a printf /
// strtod stand-in where it does not (the web build's libc++ 13).
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

namespace portable {

// The shortest text that reads back as the same double; returns the end (first: no room).
inline char* WriteDecimal(char* first, char* last, double number) {
    for (int digits = 1; digits <= 17; ++digits) {
        const int length =
            std::snprintf(first, static_cast<std::size_t>(last - first), "%.*g", digits, number);
        if (length < 0 || length >= last - first) return first;
        if (std::strtod(first, nullptr) == number) return first + length;
    }
    return first;
}

// A floating-point number that fills all of `text`, read as from_chars reads it.
template <class Number>
bool ReadDecimal(std::string_view text, Number& out) {
    static_assert(std::is_floating_point_v<Number>);
    // from_chars takes no leading sign or space and no hexadecimal; strtod would.
    if (text.empty() || text.front() == ' ' || text.front() == '+' ||
        text.find_first_of("xX") != std::string_view::npos) {
        return false;
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    // strtof for a float: reading a double first would round twice.
    const Number value = std::is_same_v<Number, float> ? std::strtof(copy.c_str(), &end)
                                                       : std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)
inline constexpr bool kLibraryDecimals = true;
#else
inline constexpr bool kLibraryDecimals = false;
#endif

inline char* WriteDecimal(char* first, char* last, double number) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, number).ptr;
#else
    return portable::WriteDecimal(first, last, number);
#endif
}

// A whole or floating-point number that fills all of `text`.
template <class Number>
bool ReadDecimal(std::string_view text, Number& out) {
    if constexpr (std::is_floating_point_v<Number> && !kLibraryDecimals) {
        return portable::ReadDecimal(text, out);
    } else {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
}

}  // namespace engine

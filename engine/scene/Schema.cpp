/*
 * Builds readable text from enum value names and from mangled type names.
 */
#include "engine/scene/Schema.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string EnumType::Listing() const {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Two values read "a or b", with no comma.
        if (i > 0) text += i + 1 == values.size() ? " or " : ", ";
        text += values[i];
    }
    return text;
}

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    // The demangler's buffer comes from malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace engine

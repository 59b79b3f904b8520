#pragma once
// Small readers for optional JSON members, returning references so that no temporary
// JSON values are made (GCC 12 also warns falsely about those). Names are looked up as
// string views: as a char pointer, a name would be measured again at every comparison.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/tiled/LoadError.hpp"

namespace engine::json_fields {

// The member, or a null value when there is none: the const operator[] of nlohmann reads
// past the end for a missing member.
inline const nlohmann::json& MemberOf(const nlohmann::json& object, const char* key) {
    static const nlohmann::json null;
    auto found = object.find(std::string_view(key));
    return found != object.end() ? *found : null;
}

// A value as a message quotes it: numbers as written, anything else by its kind.
inline std::string ShownValue(const nlohmann::json& value) {
    return value.is_number() ? value.dump() : std::string("a ") + value.type_name();
}

// A whole number that fits an int, or `fallback` when the member is absent. Anything else
// is refused: nlohmann converts 1e30 or 3000000000 to int as if they fitted.
inline int IntOf(const nlohmann::json& object, const char* key, int fallback,
                 const std::string& where) {
    auto found = object.find(std::string_view(key));
    if (found == object.end()) return fallback;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    const bool whole =
        found->is_number_integer() ||
        (found->is_number_float() && std::trunc(found->get<double>()) == found->get<double>());
    if (!whole || !(found->get<double>() >= kMin && found->get<double>() <= kMax)) {
        throw LoadError(where + ": " + key + " must be a whole number from " +
                        std::to_string(std::numeric_limits<int>::min()) + " to " +
                        std::to_string(std::numeric_limits<int>::max()) + ", got " +
                        ShownValue(*found));
    }
    return static_cast<int>(found->get<double>());
}

// A member's value as a float, when it is a number of float range.
inline float FloatValue(const nlohmann::json& value, const char* key, const std::string& where) {
    if (!value.is_number() || !(std::abs(value.get<double>()) <= FLT_MAX)) {
        throw LoadError(where + ": " + key + " must be a number of float range, got " +
                        ShownValue(value));
    }
    return static_cast<float>(value.get<double>());
}

// A number that fits a float, or `fallback` when the member is absent.
inline float FloatOf(const nlohmann::json& object, const char* key, float fallback,
                     const std::string& where) {
    auto found = object.find(std::string_view(key));
    return found == object.end() ? fallback : FloatValue(*found, key, where);
}

// The member if it is an array, else an empty array.
inline const nlohmann::json& ArrayOf(const nlohmann::json& object, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto found = object.find(std::string_view(key));
    return found != object.end() && found->is_array() ? *found : empty;
}

// The member if it is an object, else an empty object.
inline const nlohmann::json& ObjectOf(const nlohmann::json& object, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto found = object.find(std::string_view(key));
    return found != object.end() && found->is_object() ? *found : empty;
}

// The member if it is a string, else "" (the text inside the document: no copy).
inline const std::string& TextOf(const nlohmann::json& object, const char* key) {
    static const std::string none;
    auto found = object.find(std::string_view(key));
    return found != object.end() && found->is_string() ? found->get_ref<const std::string&>()
                                                       : none;
}

// A layer's or object's class; Tiled 1.9 renamed the "type" of earlier files to "class".
inline std::string ClassOf(const nlohmann::json& object) {
    std::string value = TextOf(object, "class");
    return value.empty() ? TextOf(object, "type") : value;
}

}  // namespace engine::json_fields

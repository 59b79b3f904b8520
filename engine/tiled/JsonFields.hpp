#pragma once
// Small readers for optional JSON members, returning references so that no temporary
// JSON values are made (GCC 12 also warns falsely about those).
#include <string>

#include <nlohmann/json.hpp>

namespace engine::json_fields {

// The member if it is an array, else an empty array.
inline const nlohmann::json& ArrayOf(const nlohmann::json& object, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : empty;
}

// The member if it is an object, else an empty object.
inline const nlohmann::json& ObjectOf(const nlohmann::json& object, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : empty;
}

// The member if it is a string, else "".
inline std::string TextOf(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// A layer's or object's class; Tiled 1.9 renamed the "type" of earlier files to "class".
inline std::string ClassOf(const nlohmann::json& object) {
    std::string value = TextOf(object, "class");
    return value.empty() ? TextOf(object, "type") : value;
}

}  // namespace engine::json_fields

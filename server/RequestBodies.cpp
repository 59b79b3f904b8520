#include "server/RequestBodies.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

namespace services {

namespace {

using json = nlohmann::json;

bool IsPlainFieldName(const std::string& key) {
    constexpr std::size_t kLongest = 32;
    return !key.empty() && key.size() <= kLongest &&
           std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
           });
}

Refusal Refuse(std::string field, std::string message) {
    return {400, std::move(field), std::move(message)};
}

// The body as a JSON object holding only `known` fields, or why not.
std::variant<json, Refusal> ReadObject(const std::string& body, const std::set<std::string>& known,
                                       bool emptyIsObject) {
    if (body.size() > kMaxBodyBytes) {
        return Refusal{413, "body", "is larger than " + std::to_string(kMaxBodyBytes) + " bytes"};
    }
    if (emptyIsObject && body.empty()) return json::object();
    json document = json::parse(body, nullptr, false);
    if (document.is_discarded()) return Refuse("body", "is not valid JSON");
    if (!document.is_object()) return Refuse("body", "is not a JSON object");
    for (const auto& [key, value] : document.items()) {
        if (known.contains(key)) continue;
        // A name fit to be echoed is named; any other is the body's fault.
        if (IsPlainFieldName(key)) return Refuse(key, "is not a field of this request");
        return Refuse("body", "holds a field that is not of this request");
    }
    return document;
}

template <typename T, typename Make>
Checked<T> WithObject(const std::string& body, const std::set<std::string>& known,
                      bool emptyIsObject, Make make) {
    auto object = ReadObject(body, known, emptyIsObject);
    if (auto* refusal = std::get_if<Refusal>(&object)) return *refusal;
    return make(std::get<json>(object));
}

}  // namespace

bool IsGoodName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    if (name.front() == ' ' || name.back() == ' ' || name.find("  ") != std::string::npos) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 &&
               (std::isalnum(byte) != 0 || c == ' ' || c == '-' || c == '_' || c == '.');
    });
}

Checked<ScoreBody> ReadScoreBody(const std::string& body, const ScoreRange& range) {
    return WithObject<ScoreBody>(
        body, {"score"}, false, [&](const json& object) -> Checked<ScoreBody> {
            if (!object.contains("score")) return Refuse("score", "is missing");
            const json& score = object["score"];
            if (!score.is_number_integer()) return Refuse("score", "is not a whole number");
            if (score.is_number_unsigned() && score.get<std::uint64_t>() > INT64_MAX) {
                return Refuse("score", "is out of range");
            }
            const auto value = score.get<std::int64_t>();
            if (!range.Contains(value)) {
                return Refuse("score", "is outside " + std::to_string(range.lowest) + " to " +
                                           std::to_string(range.highest));
            }
            return ScoreBody{value};
        });
}

Checked<UnlockBody> ReadUnlockBody(const std::string& body, const ServerConfig& config) {
    return WithObject<UnlockBody>(
        body, {"achievement"}, false, [&](const json& object) -> Checked<UnlockBody> {
            if (!object.contains("achievement")) return Refuse("achievement", "is missing");
            const json& id = object["achievement"];
            if (!id.is_string()) return Refuse("achievement", "is not a text");
            if (!config.HasAchievement(id.get<std::string>())) {
                return Refuse("achievement", "is not an achievement of this game");
            }
            return UnlockBody{id.get<std::string>()};
        });
}

Checked<NameBody> ReadNameBody(const std::string& body, bool required) {
    return WithObject<NameBody>(body, {"name"}, !required,
                                [&](const json& object) -> Checked<NameBody> {
                                    if (!object.contains("name")) {
                                        if (required) return Refuse("name", "is missing");
                                        return NameBody{};
                                    }
                                    const json& name = object["name"];
                                    if (!name.is_string()) return Refuse("name", "is not a text");
                                    if (!IsGoodName(name.get<std::string>())) {
                                        return Refuse("name",
                                                      "must be 1 to 24 letters, digits, spaces, "
                                                      "'-', '_' or '.', spaced singly");
                                    }
                                    return NameBody{name.get<std::string>()};
                                });
}

Checked<int> ReadTop(const std::optional<std::string>& value) {
    if (!value) return kDefaultTop;
    int top = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, top);
    if (error != std::errc() || stop != end || top < 1 || top > kMaxTop) {
        return Refuse("top", "is not a whole number from 1 to " + std::to_string(kMaxTop));
    }
    return top;
}

}  // namespace services

#pragma once
// The request bodies and query values the API takes, checked before anything reaches the
// database: size, JSON form, exactly the known fields, and each field's kind and range.
// A refusal names the field it is about ("body" for the whole of it).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "server/ServerConfig.hpp"

namespace services {

inline constexpr std::size_t kMaxBodyBytes = 1024;
inline constexpr std::size_t kMaxNameLength = 24;
inline constexpr int kDefaultTop = 10;
inline constexpr int kMaxTop = 100;

struct Refusal {
    int status = 400;
    std::string field;
    std::string message;
};

template <typename T>
using Checked = std::variant<T, Refusal>;

struct ScoreBody {
    std::int64_t score = 0;
};
struct UnlockBody {
    std::string achievement;
};
struct NameBody {
    std::optional<std::string> name;
};

Checked<ScoreBody> ReadScoreBody(const std::string& body, const ScoreRange& range);
Checked<UnlockBody> ReadUnlockBody(const std::string& body, const ServerConfig& config);
// `required`: setting a name needs one; registering may leave it out.
Checked<NameBody> ReadNameBody(const std::string& body, bool required);
// The "top" query value; none given is the default.
Checked<int> ReadTop(const std::optional<std::string>& value);

// 1 to 24 letters, digits, spaces, '-', '_' or '.', neither starting nor ending with a
// space, no two spaces together.
bool IsGoodName(const std::string& name);

}  // namespace services

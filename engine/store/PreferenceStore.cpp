#include "engine/store/PreferenceStore.hpp"

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "engine/core/DecimalText.hpp"
#include "engine/core/JsonNesting.hpp"
#include "engine/core/Printable.hpp"

namespace engine {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
// The file is written with float numbers: nlohmann then prints a float in its short form
// (3.2f as 3.2), where its double printer adds digits to about one float in 150 (0.000649f
// would come out as 0.0006489999999999999).
using FloatJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

constexpr const char* kFormatName = "leapling-store";
// The first magnitude that no longer rounds to a finite float (FLT_MAX plus half an ulp).
constexpr double kFloatOverflow = 0x1.ffffffp127;
// Odd values are quoted in warnings, but a huge one should not flood the log.
constexpr std::size_t kShownValueLength = 60;
// An entry is an object holding one value: no entry of ours nests deeper than 1 level.
constexpr int kMaxEntryNesting = 8;
// The document, "keys" and an entry: the levels around an entry's own.
constexpr int kLevelsAboveEntry = 2;

std::string Shown(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kShownValueLength) text = text.substr(0, kShownValueLength) + "...";
    return text;
}

bool HoldsReplacement(const std::string& key, const json& entry) {
    return key.find(kUtf8Replacement) != std::string::npos ||
           entry.dump().find(kUtf8Replacement) != std::string::npos;
}

// Why a parsed document is not a store file; empty when it is one.
std::string HeaderProblem(const json& document) {
    if (!document.is_object()) return "the top level is not a JSON object";
    const auto format = document.find("format");
    if (format == document.end() || *format != kFormatName) {
        return "\"format\" is not \"" + std::string(kFormatName) + "\"";
    }
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer()) {
        return "\"version\" is missing or not a whole number";
    }
    if (*version != PreferenceStore::kFormatVersion) {
        return "version " + Shown(*version) + " is not supported (this game reads version " +
               std::to_string(PreferenceStore::kFormatVersion) + ")";
    }
    const auto keys = document.find("keys");
    if (keys == document.end() || !keys->is_object()) return "\"keys\" is missing or not an object";
    return {};
}

// The float a decimal in the file stands for, rounded once. Casting the parsed double
// would round twice and misread a few floats (such as 7.038531e-26); a double gives back
// the digits of any decimal of up to 15 digits, and those are rounded straight to float.
float FloatFromDecimal(double number) {
    char text[32];
    const char* end = WriteDecimal(text, text + sizeof text, number);
    float value = 0.0f;
    // Only numbers below the smallest float fail here; they round to it or to zero.
    if (!ReadDecimal(std::string_view(text, static_cast<std::size_t>(end - text)), value))
        return static_cast<float>(number);
    return value;
}

std::optional<PreferenceStore::Value> ParseInt(const json& value, std::string& problem) {
    if (!value.is_number_integer()) {
        problem = "int value " + Shown(value) + " is not a whole number";
        return std::nullopt;
    }
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                          : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
    if (!fits) {
        problem = "int value " + Shown(value) + " does not fit in 32 bits";
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

std::optional<PreferenceStore::Value> ParseFloat(const json& value, std::string& problem) {
    if (!value.is_number()) {
        problem = "float value " + Shown(value) + " is not a number";
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (std::abs(number) >= kFloatOverflow) {
        problem = "float value " + Shown(value) + " is too large for a 32-bit float";
        return std::nullopt;
    }
    return FloatFromDecimal(number);
}

std::optional<PreferenceStore::Value> ParseText(const json& value, std::string& problem) {
    if (!value.is_string()) {
        problem = "text value " + Shown(value) + " is not a JSON string";
        return std::nullopt;
    }
    return value.get<std::string>();
}

// The value of one entry, or nothing with `problem` saying what is odd about it.
std::optional<PreferenceStore::Value> ParseEntry(const json& entry, std::string& problem) {
    if (!entry.is_object()) {
        problem = "the entry " + Shown(entry) + " is not an object";
        return std::nullopt;
    }
    const auto kind = entry.find("kind");
    const auto value = entry.find("value");
    if (kind == entry.end() || !kind->is_string()) {
        problem = "\"kind\" is missing or not a JSON string";
        return std::nullopt;
    }
    if (value == entry.end()) {
        problem = "\"value\" is missing";
        return std::nullopt;
    }
    const auto& name = kind->get_ref<const std::string&>();
    if (name == "int") return ParseInt(*value, problem);
    if (name == "float") return ParseFloat(*value, problem);
    if (name == "text") return ParseText(*value, problem);
    problem = "unknown kind " + Shown(*kind);
    return std::nullopt;
}

FloatJson EntryToJson(const PreferenceStore::Value& value) {
    FloatJson entry = FloatJson::object();
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        entry["kind"] = "int";
        entry["value"] = *number;
    } else if (const auto* real = std::get_if<float>(&value)) {
        entry["kind"] = "float";
        entry["value"] = *real;
    } else {
        entry["kind"] = "text";
        entry["value"] = std::get<std::string>(value);
    }
    return entry;
}

FloatJson DocumentOf(const std::map<std::string, PreferenceStore::Value>& entries) {
    FloatJson keys = FloatJson::object();
    for (const auto& [key, value] : entries) keys[key] = EntryToJson(value);
    FloatJson document = FloatJson::object();
    document["format"] = kFormatName;
    document["version"] = PreferenceStore::kFormatVersion;
    document["keys"] = std::move(keys);
    return document;
}

template <typename T>
T ValueOrDefault(const std::map<std::string, PreferenceStore::Value>& entries,
                 const std::string& key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return T{};
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : T{};
}

}  // namespace

PreferenceStore::PreferenceStore(Log& log) : log_(log) {}

PreferenceStore::PreferenceStore(std::filesystem::path folder, Log& log) : log_(log) {
    if (folder.empty()) folder = ".";
    file_.emplace(folder / kFileName, DurableFile::Wording{"store", "an empty store"}, log_);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        log_.Warning("store: could not create the folder " + folder.string() + ": " +
                     error.message());
    }
    Load();
}

std::int32_t PreferenceStore::GetInt(const std::string& key) const {
    return ValueOrDefault<std::int32_t>(entries_, key);
}

float PreferenceStore::GetFloat(const std::string& key) const {
    return ValueOrDefault<float>(entries_, key);
}

std::string PreferenceStore::GetString(const std::string& key) const {
    return ValueOrDefault<std::string>(entries_, key);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return entries_.contains(key);
}

void PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // The file cannot hold infinities or NaN, and NaN would never compare as saved.
    if (!std::isfinite(value)) {
        log_.Warning("store: ignoring a non-finite float for key \"" + key + "\"");
        return;
    }
    Set(key, value);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    // Checking costs a little, and a text that is stored already was checked before.
    const auto found = entries_.find(key);
    const auto* stored =
        found != entries_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    if (stored != nullptr && *stored == value) return;
    if (!IsValidUtf8(value)) {
        log_.Warning("store: ignoring a text for key \"" + key + "\" that is not valid UTF-8");
        return;
    }
    Set(key, value);
}

void PreferenceStore::Set(const std::string& key, Value value) {
    const auto found = entries_.find(key);
    if (found != entries_.end()) {
        if (found->second == value) return;
        found->second = std::move(value);
    } else if (IsValidUtf8(key)) {
        entries_.emplace(key, std::move(value));
    } else {
        log_.Warning("store: ignoring a write to a key that is not valid UTF-8");
        return;
    }
    mayHaveChanged_ = true;
    ++changes_;
}

bool PreferenceStore::Save() {
    // Some screens save every frame: an unchanged store must not touch the disk, and
    // should not even compare every entry when nothing was written since.
    if (!mayHaveChanged_) return true;
    if (entries_ != saved_) {
        if (file_ && !file_->Write(FileText(entries_))) return false;
        saved_ = entries_;
    }
    mayHaveChanged_ = false;
    return true;
}

const std::string& PreferenceStore::SaveProblem() const {
    static const std::string kNone;
    return file_ ? file_->writeProblem() : kNone;
}

void PreferenceStore::Load() {
    file_->Load([this](const std::string& text, const fs::path& from) {
        std::string problem;
        if (auto loaded = ReadStoreText(text, from, problem)) {
            entries_ = saved_ = std::move(*loaded);
            ++changes_;  // what was worked out from the values before is out of date
        }
        return problem;
    });
}

std::optional<PreferenceStore::EntryMap> PreferenceStore::ReadStoreText(
    std::string text, const std::filesystem::path& path, std::string& problem) {
    const std::size_t replaced = ReplaceInvalidUtf8(text);
    std::set<std::string> tooDeep;
    std::string error;
    const auto document = ParseWithNestingLimit(
        text, kLevelsAboveEntry + kMaxEntryNesting,
        [&tooDeep](const JsonPath& at) {
            if (at.size() >= 2 && at[0] == "keys") tooDeep.insert(at[1]);
        },
        error);
    if (!document) {
        problem = "it is not valid JSON: " + Printable(error, 200);
        return std::nullopt;
    }
    problem = HeaderProblem(*document);
    if (!problem.empty()) return std::nullopt;
    return ParseKeys(document->at("keys"), path, {tooDeep, replaced > 0});
}

PreferenceStore::EntryMap PreferenceStore::ParseKeys(const nlohmann::json& keys,
                                                     const std::filesystem::path& path,
                                                     const Damage& damage) {
    EntryMap entries;
    for (const auto& [key, entry] : keys.items()) {
        std::string problem;
        std::optional<Value> value;
        if (damage.tooDeep.contains(key)) {
            problem = "it nests deeper than " + std::to_string(kMaxEntryNesting) + " levels";
        } else if (damage.badBytes && HoldsReplacement(key, entry)) {
            problem = "it holds bytes that are not valid UTF-8";
        } else {
            value = ParseEntry(entry, problem);
        }
        if (value) {
            entries.emplace(key, std::move(*value));
        } else {
            log_.Warning("store: skipping key \"" + Printable(key) + "\" in " + path.string() +
                         ": " + problem);
        }
    }
    return entries;
}

std::vector<std::string> PreferenceStore::UnsavedKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries_) {
        const auto saved = saved_.find(key);
        if (saved == saved_.end() || saved->second != value) keys.push_back(key);
    }
    return keys;
}

std::string PreferenceStore::FileText(const std::map<std::string, Value>& entries) {
    return DocumentOf(entries).dump(2) + "\n";
}

}  // namespace engine

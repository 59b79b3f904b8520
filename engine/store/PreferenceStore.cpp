#include "engine/store/PreferenceStore.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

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
// Our files hold a few hundred keys in some kilobytes; anything this large is not ours, and
// reading it whole (a link to /dev/zero) would eat the memory.
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
// An entry is an object holding one value: no entry of ours nests deeper than 1 level.
constexpr int kMaxEntryNesting = 8;
// The document, "keys" and an entry: the levels around an entry's own.
constexpr int kLevelsAboveEntry = 2;
// Stands in for each byte that is not UTF-8, so that the rest of the file still parses.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// The first magnitude that no longer rounds to a finite float (FLT_MAX plus half an ulp).
constexpr double kFloatOverflow = 0x1.ffffffp127;
// Odd values are quoted in warnings, but a huge one should not flood the log.
constexpr std::size_t kShownValueLength = 60;

std::string OsReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string Shown(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kShownValueLength) text = text.substr(0, kShownValueLength) + "...";
    return text;
}

// True when something (a file, a folder, a link, even a dangling one) has this name.
bool NameTaken(const fs::path& path, std::error_code& error) {
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) error.clear();
    return fs::exists(status);
}

// Reads the whole of an open regular file of at most kMaxFileBytes.
bool ReadOpenFile(int descriptor, std::string& text, std::string& reason) {
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            reason = OsReason(errno);
            return false;
        }
        if (count == 0) return true;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > kMaxFileBytes) {
            reason = "it is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) + " MB";
            return false;
        }
    }
}

// Only a regular file is read: a FIFO in its place would hang the start, a device would
// never end. Opening does not block, so a FIFO with no writer is refused, not waited for.
bool ReadWholeFile(const fs::path& path, std::string& text, std::string& reason) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        reason = OsReason(errno);
        return false;
    }
    struct stat status {};
    bool read = false;
    if (::fstat(descriptor, &status) != 0) {
        reason = OsReason(errno);
    } else if (!S_ISREG(status.st_mode)) {
        reason = "it is not a regular file";
    } else if (static_cast<std::uintmax_t>(status.st_size) > kMaxFileBytes) {
        reason = "it is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) + " MB";
    } else {
        read = ReadOpenFile(descriptor, text, reason);
    }
    ::close(descriptor);
    return read;
}

// Replaces every byte that does not begin well-formed UTF-8 with U+FFFD; returns how many.
std::size_t ReplaceInvalidUtf8(std::string& text) {
    std::string repaired;
    std::size_t replaced = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceAt(text, at);
        if (length == 0) {
            repaired += kReplacement;
            ++replaced;
            ++at;
        } else {
            repaired.append(text, at, length);
            at += length;
        }
    }
    if (replaced > 0) text = std::move(repaired);
    return replaced;
}

bool HoldsReplacement(const std::string& key, const json& entry) {
    return key.find(kReplacement) != std::string::npos ||
           entry.dump().find(kReplacement) != std::string::npos;
}

// Writes `text` to `path` and forces it onto the disk; a partial file is removed again.
bool WriteDurably(const fs::path& path, const std::string& text, std::string& reason) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        reason = OsReason(errno);
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                   std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        reason = OsReason(error);
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    return written;
}

// Renames only become durable once the folder that holds them is flushed.
bool FlushFolder(const fs::path& folder, std::string& reason) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        reason = OsReason(errno);
        return false;
    }
    const bool flushed = ::fsync(descriptor) == 0;
    if (!flushed) reason = OsReason(errno);
    ::close(descriptor);
    return flushed;
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// `store.json.unreadable-20261223-064512`, with `-2`, `-3`… when that name is taken.
fs::path UnusedAsideName(const fs::path& path) {
    const std::string base = path.string() + ".unreadable-" + TimeStamp();
    fs::path candidate = base;
    std::error_code ignored;
    for (int counter = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++counter) {
        candidate = base + "-" + std::to_string(counter);
    }
    return candidate;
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
    const char* end = std::to_chars(text, text + sizeof text, number).ptr;
    float value = 0.0f;
    // Only numbers below the smallest float fail here; they round to it or to zero.
    if (std::from_chars(text, end, value).ec != std::errc{}) return static_cast<float>(number);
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

// A second name for `main` under `backup`, replacing the old backup in one step; where the
// file system has no hard links, a durable copy instead. Leaves `reason` empty on success.
void KeepAsBackup(const fs::path& main, const fs::path& backup, std::string& reason) {
    const fs::path fresh = backup.string() + ".tmp";
    std::error_code ignored;
    fs::remove(fresh, ignored);
    if (::link(main.c_str(), fresh.c_str()) != 0) {
        std::string text;
        if (!ReadWholeFile(main, text, reason) || !WriteDurably(fresh, text, reason)) return;
    }
    std::error_code error;
    fs::rename(fresh, backup, error);
    if (error) {
        reason = error.message();
        fs::remove(fresh, ignored);
    }
}

std::string SaveFailure(const fs::path& path, const std::string& reason) {
    return "store: could not save " + path.string() + ": " + reason +
           "; the previous file is kept and the changes stay in memory";
}

}  // namespace

PreferenceStore::PreferenceStore(Log& log) : log_(log) {}

fs::path PreferenceStore::BackupOf(const std::filesystem::path& file) {
    return file.string() + ".bak";
}

PreferenceStore::PreferenceStore(std::filesystem::path folder, Log& log) : log_(log) {
    if (folder.empty()) folder = ".";
    file_ = folder / kFileName;
    target_ = *file_;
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
}

bool PreferenceStore::Save() {
    // Some screens save every frame: an unchanged store must not touch the disk, and
    // should not even compare every entry when nothing was written since.
    if (!mayHaveChanged_) return true;
    if (entries_ != saved_) {
        if (file_ && !WriteFiles(FileText(entries_))) return false;
        saved_ = entries_;
    }
    mayHaveChanged_ = false;
    return true;
}

// A failing save is retried at every later save; the player's log hears of it once, until
// a save succeeds again.
void PreferenceStore::SaveFailed(const std::string& reason, const std::string& warning) {
    if (saveProblem_.empty()) log_.Warning(warning);
    saveProblem_ = reason;
}

void PreferenceStore::SaveSucceeded() {
    if (!saveProblem_.empty())
        log_.Info("store: saving works again; " + target_.string() + " is up to date");
    saveProblem_.clear();
}

// Kill-safe order: the new state is complete on disk before anything is renamed; the
// backup is a second name for the old file (or a copy of it), made before the new file is
// renamed over the old one in one step, so the store file is there, old or new, at every
// instant.
bool PreferenceStore::WriteFiles(const std::string& text) {
    const fs::path folder = target_.parent_path();
    const fs::path temp = target_.string() + ".tmp";
    std::string reason;
    if (!WriteDurably(temp, text, reason)) {
        SaveFailed(reason, SaveFailure(temp, reason));
        return false;
    }
    std::error_code error;
    const bool hadMain = NameTaken(target_, error);
    if (hadMain) KeepAsBackup(target_, BackupOf(target_), reason);
    if (reason.empty()) {
        fs::rename(temp, target_, error);
        if (error) reason = error.message();
    }
    if (!reason.empty()) {
        SaveFailed(reason, SaveFailure(target_, reason));
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    if (!FlushFolder(folder, reason)) {
        // The new file is in place but might not outlive a power cut: save it again later.
        SaveFailed(reason, "store: saved " + target_.string() + " but could not flush the folder " +
                               folder.string() + " to disk: " + reason +
                               "; it will be saved again");
        return false;
    }
    SaveSucceeded();
    return true;
}

void PreferenceStore::Load() {
    const fs::path backup = BackupOf(*file_);
    std::error_code error;
    if (NameTaken(*file_, error)) {
        std::string problem;
        if (auto loaded = ReadStoreFile(*file_, problem)) {
            entries_ = saved_ = std::move(*loaded);
            FollowLink();
            return;
        }
        MoveAside(*file_, problem);
        LoadBackup();
    } else if (error) {
        log_.Warning("store: could not look for " + file_->string() + ": " + error.message() +
                     "; starting with an empty store");
    } else if (fs::exists(backup, error)) {
        log_.Warning("store: " + file_->string() + " is missing (an earlier save was cut off)");
        LoadBackup();
    }
}

// A store file that is a symbolic link (say, into a synchronised folder) is saved through
// to its target, with the temporary file and the backup beside it: replacing the link by
// a file would leave the target behind, stale.
void PreferenceStore::FollowLink() {
    std::error_code error;
    if (!fs::is_symlink(*file_, error)) return;
    const fs::path resolved = fs::canonical(*file_, error);
    if (error) return;
    target_ = resolved;
    log_.Info("store: " + file_->string() + " is a link; saving to " + target_.string());
}

void PreferenceStore::LoadBackup() {
    const fs::path backup = BackupOf(*file_);
    std::error_code error;
    if (!NameTaken(backup, error)) {
        log_.Warning("store: there is no backup " + backup.string() +
                     "; starting with an empty store");
        return;
    }
    std::string problem;
    if (auto loaded = ReadStoreFile(backup, problem)) {
        entries_ = saved_ = std::move(*loaded);
        log_.Warning("store: using the backup " + backup.string());
        return;
    }
    MoveAside(backup, problem);
    log_.Warning("store: no readable store file is left; starting with an empty store");
}

std::optional<PreferenceStore::EntryMap> PreferenceStore::ReadStoreFile(
    const std::filesystem::path& path, std::string& problem) {
    std::string text;
    if (!ReadWholeFile(path, text, problem)) return std::nullopt;
    const std::size_t replaced = ReplaceInvalidUtf8(text);
    std::set<std::string> tooDeep;
    json document;
    try {
        document = ParseWithNestingLimit(text, kLevelsAboveEntry + kMaxEntryNesting,
                                         [&tooDeep](const JsonPath& at) {
                                             if (at.size() >= 2 && at[0] == "keys")
                                                 tooDeep.insert(at[1]);
                                         });
    } catch (const json::exception& error) {
        problem = "it is not valid JSON: " + Printable(error.what(), 200);
        return std::nullopt;
    }
    problem = HeaderProblem(document);
    if (!problem.empty()) return std::nullopt;
    return ParseKeys(document.at("keys"), path, {tooDeep, replaced > 0});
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

// A file we cannot read may still hold someone's progress: keep it, under a new name.
// A link is moved aside as a link; what it points to is never touched.
void PreferenceStore::MoveAside(const std::filesystem::path& path, const std::string& problem) {
    const fs::path aside = UnusedAsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        log_.Warning("store: " + path.string() + " cannot be read (" + problem +
                     ") and could not be moved to " + aside.string() + " (" + error.message() +
                     "); it is left in place");
        return;
    }
    log_.Warning("store: " + path.string() + " cannot be read (" + problem +
                 "); moved it unchanged to " + aside.string());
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

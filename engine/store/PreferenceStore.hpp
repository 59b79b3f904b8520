#pragma once
// The persistent key/value preference store: 32-bit ints, 32-bit floats and texts by key.
// It lives in one human-readable JSON file; saving is atomic and durable, and a file that
// cannot be read is moved aside (never deleted) so that no progress is destroyed.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/store/DurableFile.hpp"

namespace engine {

class PreferenceStore {
  public:
    using Value = std::variant<std::int32_t, float, std::string>;

    static constexpr const char* kFileName = "store.json";
    static constexpr const char* kBackupName = "store.json.bak";
    static constexpr int kFormatVersion = 1;

    // A store kept only in memory: Save() does nothing and reports success.
    explicit PreferenceStore(Log& log);
    // A store backed by `folder`/store.json; the folder is created if missing.
    PreferenceStore(std::filesystem::path folder, Log& log);

    // Absent keys, and keys stored with another kind, read as 0, 0.0 or "".
    std::int32_t GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // Makes every write so far durable. Writes nothing when nothing changed since the
    // last save. On failure the old file stays intact, a warning is logged (once, until a
    // save succeeds again) and the in-memory state is kept; returns false.
    [[nodiscard]] bool Save();
    // Why the last save failed (the system's reason), or "" when it succeeded.
    const std::string& SaveProblem() const;

    const std::map<std::string, Value>& Entries() const { return entries_; }
    // How many writes have changed a value: what is worked out from the store each frame
    // can be kept until this moves.
    std::uint64_t changes() const { return changes_; }
    // Keys whose in-memory value differs from the last saved (or loaded) file.
    std::vector<std::string> UnsavedKeys() const;
    bool HasUnsavedChanges() const { return entries_ != saved_; }
    std::optional<std::filesystem::path> FilePath() const {
        return file_ ? std::optional(file_->path()) : std::nullopt;
    }

    // The documented file form: {"format":"leapling-store","version":1,
    // "keys":{"Key":{"kind":"int"|"float"|"text","value":…},…}}
    static std::string FileText(const std::map<std::string, Value>& entries);

  private:
    using EntryMap = std::map<std::string, Value>;

    // What reading left out of a file: entries nested too deeply, and whether bytes that
    // are not UTF-8 were replaced.
    struct Damage {
        const std::set<std::string>& tooDeep;
        bool badBytes;
    };

    void Load();
    // The entries of a store file's text, or nothing when the file as a whole cannot be used
    // (then `problem` says why). Single odd entries are skipped with a warning.
    std::optional<EntryMap> ReadStoreText(std::string text, const std::filesystem::path& path,
                                          std::string& problem);
    EntryMap ParseKeys(const nlohmann::json& keys, const std::filesystem::path& path,
                       const Damage& damage);
    void Set(const std::string& key, Value value);

    Log& log_;
    std::optional<DurableFile> file_;
    EntryMap entries_;
    EntryMap saved_;
    // False while entries_ is known to equal saved_.
    bool mayHaveChanged_ = false;
    std::uint64_t changes_ = 0;
};

}  // namespace engine

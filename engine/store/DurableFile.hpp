#pragma once
// One small file kept safe on disk. Writing puts the new text in a temporary file, forces it
// onto the disk, moves the old file to a backup and renames the new one into place, so a
// crash leaves the old or the new text, never a torn one. Loading falls back to the backup,
// and a file that cannot be used is moved aside under a new name, never deleted.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {

class DurableFile {
  public:
    // How the file's warnings speak of it: "store" starts each line, and "an empty store"
    // is what the owner starts with when no file can be used.
    struct Wording {
        std::string label;
        std::string fresh;
    };
    // Takes the text of a file and returns "" when it could use it, else what is wrong.
    using Reader =
        std::function<std::string(const std::string& text, const std::filesystem::path& from)>;

    DurableFile(std::filesystem::path path, Wording wording, Log& log);

    // Hands the file's text, or else the backup's, to `read`; false when neither was used
    // (a missing file is not worth a warning, the rest is).
    bool Load(const Reader& read);
    // False, with a warning, when the new text may not be safely on disk; the old file is
    // then kept.
    bool Write(const std::string& text);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path backupPath() const;
    std::filesystem::path tempPath() const;

  private:
    bool LoadBackup(const Reader& read);
    // "" when the file at `from` was read and used, else what is wrong with it.
    std::string Use(const std::filesystem::path& from, const Reader& read);
    void MoveAside(const std::filesystem::path& from, const std::string& problem);
    std::string SaveFailure(const std::filesystem::path& at, const std::string& reason) const;

    std::filesystem::path path_;
    Wording wording_;
    Log& log_;
};

}  // namespace engine

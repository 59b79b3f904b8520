#pragma once
// One small file kept safe on disk. Writing puts the new text in a temporary file, forces it
// onto the disk, keeps the old file as a backup (a second name for it, or a copy) and
// renames the new one over the old in one step, so the file is there, old or new, at every
// instant and a crash never leaves a torn one. Loading reads only regular files of a sane
// size, falls back to the backup, and moves a file that cannot be used aside under a new
// name, never deleting it. A file that is a symbolic link is saved through to its target.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/RegularFile.hpp"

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

    // The largest file read, and so the largest written.
    static constexpr std::size_t kMaxFileBytes = kMaxReadBytes;

    DurableFile(std::filesystem::path path, Wording wording, Log& log);

    // Hands the file's text, or else the backup's, to `read`; false when neither was used
    // (a missing file is not worth a warning, the rest is).
    bool Load(const Reader& read);
    // False when the new text may not be safely on disk, or is larger than can be read
    // back; the old file is then kept. A failing write is warned of once, until a write succeeds
    // again.
    bool Write(const std::string& text);
    // Why the last write failed (the system's reason), or "" when it succeeded.
    const std::string& writeProblem() const { return writeProblem_; }

    const std::filesystem::path& path() const { return path_; }

  private:
    bool LoadBackup(const Reader& read);
    // "" when the file at `from` was read and used, else what is wrong with it.
    std::string Use(const std::filesystem::path& from, const Reader& read);
    void MoveAside(const std::filesystem::path& from, const std::string& problem);
    void FollowLink();
    void WriteFailed(const std::string& reason, const std::string& warning);
    void WriteSucceeded();
    std::string SaveFailure(const std::filesystem::path& at, const std::string& reason) const;

    std::filesystem::path path_;
    // Where writes go: the file, or the target of the link it is.
    std::filesystem::path target_;
    Wording wording_;
    Log& log_;
    std::string writeProblem_;
};

}  // namespace engine

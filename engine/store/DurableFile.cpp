#include "engine/store/DurableFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/core/RegularFile.hpp"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string OsReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// True when something (a file, a folder, a link, even a dangling one) has this name.
bool NameTaken(const fs::path& path, std::error_code& error) {
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) error.clear();
    return fs::exists(status);
}

// Writes `text` to `path` and forces it onto the disk; a partial file is removed again.
// Only the player may read it: the saves hold their progress, and the services file their
// online token.
bool WriteToDisk(const fs::path& path, const std::string& text, std::string& reason) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::FILE* file = descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        reason = OsReason(errno);
        if (descriptor >= 0) ::close(descriptor);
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

// The backup beside a file, and the temporary file a save writes first.
fs::path BackupOf(const fs::path& file) {
    return file.string() + ".bak";
}

fs::path TempOf(const fs::path& file) {
    return file.string() + ".tmp";
}

// A second name for `main` under `backup`, replacing the old backup in one step; where the
// file system has no hard links, a durable copy instead. Leaves `reason` empty on success.
void KeepAsBackup(const fs::path& main, const fs::path& backup, std::string& reason) {
    const fs::path fresh = TempOf(backup);
    std::error_code ignored;
    fs::remove(fresh, ignored);
    if (::link(main.c_str(), fresh.c_str()) != 0) {
        std::string text;
        if (!ReadRegularFile(main, text, reason) || !WriteToDisk(fresh, text, reason)) return;
    }
    std::error_code error;
    fs::rename(fresh, backup, error);
    if (error) {
        reason = error.message();
        fs::remove(fresh, ignored);
    }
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

}  // namespace

DurableFile::DurableFile(std::filesystem::path path, Wording wording, Log& log)
    : path_(std::move(path)), target_(path_), wording_(std::move(wording)), log_(log) {}

bool DurableFile::Load(const Reader& read) {
    std::error_code error;
    if (NameTaken(path_, error)) {
        const std::string problem = Use(path_, read);
        if (problem.empty()) {
            FollowLink();
            return true;
        }
        MoveAside(path_, problem);
        return LoadBackup(read);
    }
    if (error) {
        log_.Warning(wording_.label + ": could not look for " + path_.string() + ": " +
                     error.message() + "; starting with " + wording_.fresh);
    } else if (fs::exists(BackupOf(path_), error)) {
        log_.Warning(wording_.label + ": " + path_.string() +
                     " is missing (an earlier save was cut off)");
        return LoadBackup(read);
    }
    return false;
}

// A file that is a symbolic link (say, into a synchronised folder) is saved through to its
// target, with the temporary file and the backup beside it: replacing the link by a file
// would leave the target behind, stale.
void DurableFile::FollowLink() {
    std::error_code error;
    if (!fs::is_symlink(path_, error)) return;
    const fs::path resolved = fs::canonical(path_, error);
    if (error) return;
    target_ = resolved;
    log_.Info(wording_.label + ": " + path_.string() + " is a link; saving to " + target_.string());
}

bool DurableFile::LoadBackup(const Reader& read) {
    const fs::path backup = BackupOf(path_);
    std::error_code error;
    if (!NameTaken(backup, error)) {
        log_.Warning(wording_.label + ": there is no backup " + backup.string() +
                     "; starting with " + wording_.fresh);
        return false;
    }
    const std::string problem = Use(backup, read);
    if (problem.empty()) {
        log_.Warning(wording_.label + ": using the backup " + backup.string());
        return true;
    }
    MoveAside(backup, problem);
    log_.Warning(wording_.label + ": no readable file is left; starting with " + wording_.fresh);
    return false;
}

std::string DurableFile::Use(const fs::path& from, const Reader& read) {
    std::string text;
    std::string problem;
    if (!ReadRegularFile(from, text, problem)) return problem;
    return read(text, from);
}

// A file we cannot read may still hold someone's progress: keep it, under a new name.
// A link is moved aside as a link; what it points to is never touched.
void DurableFile::MoveAside(const fs::path& from, const std::string& problem) {
    const fs::path aside = UnusedAsideName(from);
    std::error_code error;
    fs::rename(from, aside, error);
    if (error) {
        log_.Warning(wording_.label + ": " + from.string() + " cannot be read (" + problem +
                     ") and could not be moved to " + aside.string() + " (" + error.message() +
                     "); it is left in place");
        return;
    }
    log_.Warning(wording_.label + ": " + from.string() + " cannot be read (" + problem +
                 "); moved it unchanged to " + aside.string());
}

// Kill-safe order: the new text is complete on disk before anything is renamed; the backup
// is a second name for the old file (or a copy of it), made before the new file is renamed
// over the old one in one step, so the file is there, old or new, at every instant.
bool DurableFile::Write(const std::string& text) {
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    const fs::path temp = TempOf(target_);
    std::string reason;
    // What could not be read back would be set aside at the next start: keep the old file.
    if (text.size() > kMaxFileBytes) {
        reason = "the new file would be larger than " +
                 std::to_string(kMaxFileBytes / (1024 * 1024)) + " MB, more than can be read back";
        WriteFailed(reason, SaveFailure(target_, reason));
        return false;
    }
    if (!WriteToDisk(temp, text, reason)) {
        WriteFailed(reason, SaveFailure(temp, reason));
        return false;
    }
    std::error_code error;
    if (NameTaken(target_, error)) KeepAsBackup(target_, BackupOf(target_), reason);
    if (reason.empty()) {
        fs::rename(temp, target_, error);
        if (error) reason = error.message();
    }
    if (!reason.empty()) {
        WriteFailed(reason, SaveFailure(target_, reason));
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    if (!FlushFolder(folder, reason)) {
        // The new file is in place but might not outlive a power cut: save it again later.
        WriteFailed(reason, wording_.label + ": saved " + target_.string() +
                                " but could not flush the folder " + folder.string() +
                                " to disk: " + reason + "; it will be saved again");
        return false;
    }
    WriteSucceeded();
    return true;
}

// A failing write is retried at every later save; the log hears of it once, until a write
// succeeds again.
void DurableFile::WriteFailed(const std::string& reason, const std::string& warning) {
    if (writeProblem_.empty()) log_.Warning(warning);
    writeProblem_ = reason;
}

void DurableFile::WriteSucceeded() {
    if (!writeProblem_.empty()) {
        log_.Info(wording_.label + ": saving works again; " + target_.string() + " is up to date");
    }
    writeProblem_.clear();
}

std::string DurableFile::SaveFailure(const fs::path& at, const std::string& reason) const {
    return wording_.label + ": could not save " + at.string() + ": " + reason +
           "; the previous file is kept and the changes stay in memory";
}

}  // namespace engine

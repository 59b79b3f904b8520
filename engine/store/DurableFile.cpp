#include "engine/store/DurableFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string OsReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool ReadWholeFile(const fs::path& path, std::string& text, std::string& reason) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        reason = OsReason(errno);
        return false;
    }
    char buffer[8192];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) reason = OsReason(error);
    return !failed;
}

// Writes `text` to `path` and forces it onto the disk; a partial file is removed again.
bool WriteToDisk(const fs::path& path, const std::string& text, std::string& reason) {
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

}  // namespace

DurableFile::DurableFile(std::filesystem::path path, Wording wording, Log& log)
    : path_(std::move(path)), wording_(std::move(wording)), log_(log) {}

fs::path DurableFile::backupPath() const {
    return path_.string() + ".bak";
}

fs::path DurableFile::tempPath() const {
    return path_.string() + ".tmp";
}

bool DurableFile::Load(const Reader& read) {
    std::error_code error;
    if (fs::exists(path_, error)) {
        const std::string problem = Use(path_, read);
        if (problem.empty()) return true;
        MoveAside(path_, problem);
        return LoadBackup(read);
    }
    if (error) {
        log_.Warning(wording_.label + ": could not look for " + path_.string() + ": " +
                     error.message() + "; starting with " + wording_.fresh);
    } else if (fs::exists(backupPath(), error)) {
        log_.Warning(wording_.label + ": " + path_.string() +
                     " is missing (an earlier save was cut off)");
        return LoadBackup(read);
    }
    return false;
}

bool DurableFile::LoadBackup(const Reader& read) {
    const fs::path backup = backupPath();
    std::error_code error;
    if (!fs::exists(backup, error)) {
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
    if (!ReadWholeFile(from, text, problem)) return problem;
    return read(text, from);
}

// A file we cannot read may still hold someone's progress: keep it, under a new name.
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

// Kill-safe order: the new text is complete on disk before the old file is moved to the
// backup, and at every instant either the file or its backup holds a whole text.
bool DurableFile::Write(const std::string& text) {
    const fs::path folder = path_.parent_path().empty() ? fs::path(".") : path_.parent_path();
    const fs::path temp = tempPath();
    const fs::path backup = backupPath();
    std::string reason;
    if (!WriteToDisk(temp, text, reason)) {
        log_.Warning(SaveFailure(temp, reason));
        return false;
    }
    std::error_code error;
    const bool hadMain = fs::exists(path_, error);
    if (hadMain) fs::rename(path_, backup, error);
    if (!error) fs::rename(temp, path_, error);
    if (error) {
        log_.Warning(SaveFailure(path_, error.message()));
        std::error_code ignored;
        if (hadMain && !fs::exists(path_, ignored)) fs::rename(backup, path_, ignored);
        fs::remove(temp, ignored);
        return false;
    }
    if (!FlushFolder(folder, reason)) {
        // The new file is in place but might not outlive a power cut: save it again later.
        log_.Warning(wording_.label + ": saved " + path_.string() +
                     " but could not flush the folder " + folder.string() + " to disk: " + reason +
                     "; it will be saved again");
        return false;
    }
    return true;
}

std::string DurableFile::SaveFailure(const fs::path& at, const std::string& reason) const {
    return wording_.label + ": could not save " + at.string() + ": " + reason +
           "; the previous file is kept and the changes stay in memory";
}

}  // namespace engine

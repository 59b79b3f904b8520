#include "engine/core/RegularFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

std::string OsReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Reads the whole of an open regular file of at most `maxBytes`; it may grow while read.
bool ReadOpenFile(int descriptor, std::size_t maxBytes, std::string& text, std::string& reason) {
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            reason = OsReason(errno);
            return false;
        }
        if (count == 0) return true;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > maxBytes) {
            reason = TooLargeReason(maxBytes);
            return false;
        }
    }
}

bool WriteAll(int descriptor, const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t count = ::write(descriptor, text.data() + at, text.size() - at);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        at += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

std::string TooLargeReason(std::size_t maxBytes) {
    return "it is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
}

// Opening does not block, so a FIFO with no writer is refused, not waited for.
bool ReadRegularFile(const std::filesystem::path& path, std::string& text, std::string& reason,
                     std::size_t maxBytes) {
    text.clear();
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
    } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        reason = TooLargeReason(maxBytes);
    } else {
        text.reserve(static_cast<std::size_t>(status.st_size));
        read = ReadOpenFile(descriptor, maxBytes, text, reason);
    }
    ::close(descriptor);
    if (!read) text.clear();
    return read;
}

// The file is truncated only once it is known to be a regular one.
std::string WriteRegularFile(const std::filesystem::path& path, const std::string& text) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    // A FIFO with no reader refuses a non-blocking opening, and a folder any for writing.
    if (descriptor < 0) {
        return errno == ENXIO || errno == EISDIR ? "it is not a regular file" : OsReason(errno);
    }
    struct stat status {};
    std::string problem;
    if (::fstat(descriptor, &status) != 0) {
        problem = OsReason(errno);
    } else if (!S_ISREG(status.st_mode)) {
        problem = "it is not a regular file";
    } else if (::ftruncate(descriptor, 0) != 0 || !WriteAll(descriptor, text)) {
        problem = OsReason(errno);
    }
    if (::close(descriptor) != 0 && problem.empty()) problem = OsReason(errno);
    return problem;
}

}  // namespace engine

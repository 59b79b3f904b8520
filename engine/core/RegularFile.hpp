#pragma once
// Reading a whole file from outside the program, safely: only a regular file is read (a
// FIFO in its place would hang the start, a device such as /dev/zero would never end), the
// opening never blocks, and a file past a size bound is refused before it eats the memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Our files hold at most some thousands of entries in a few megabytes; anything this
// large is not ours.
inline constexpr std::size_t kMaxReadBytes = 16 * 1024 * 1024;

// The whole text of `path` in `text`; false with the reason ("it is not a regular file",
// Writes `text` as the whole of `path`, made if missing; "" or what kept it from being
// written. Only a regular file is written: writing to a FIFO would wait for a reader for
// ever, and a device would take anything.
std::string WriteRegularFile(const std::filesystem::path& path, const std::string& text);

// "it is larger than 16 MB", the system's reason) when it cannot be read.
bool ReadRegularFile(const std::filesystem::path& path, std::string& text, std::string& reason,
                     std::size_t maxBytes = kMaxReadBytes);

// Writes `text` as the whole of `path`, made if missing; "" or what kept it from being
// written. Only a regular file is written: writing to a FIFO would wait for a reader for
// ever, and a device would take anything.
std::string WriteRegularFile(const std::filesystem::path& path, const std::string& text);

// "it is larger than 16 MB"
std::string TooLargeReason(std::size_t maxBytes = kMaxReadBytes);

}  // namespace engine

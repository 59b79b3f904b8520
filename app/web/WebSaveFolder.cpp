#include "app/web/WebSaveFolder.hpp"

#include <emscripten.h>

#include <system_error>

// The page writes the folder back to IndexedDB and reports when it is done.
EM_JS(void, WriteBackToIndexedDb, (), { Module.leaplingWriteBackSaves(); });

namespace app {

void WebSaveFolder::WriteBackIfChanged(double nowSeconds, bool hurry) {
    if (writing_ || (!hurry && nowSeconds - lookedAt_ < kSecondsBetweenLooks)) return;
    lookedAt_ = nowSeconds;
    std::string now = Fingerprint();
    if (now == written_) return;
    written_ = std::move(now);
    writing_ = true;
    WriteBackToIndexedDb();
}

// Each file's name, size and time of change: a save rewrites at least one of them.
std::string WebSaveFolder::Fingerprint() const {
    std::string print;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::error_code ignored;
        print += entry.path().filename().string() + ' ' +
                 std::to_string(static_cast<unsigned long long>(entry.file_size(ignored))) + ' ' +
                 std::to_string(static_cast<long long>(
                     entry.last_write_time(ignored).time_since_epoch().count())) +
                 '\n';
    }
    return print;
}

}  // namespace app

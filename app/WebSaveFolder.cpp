#include "app/WebSaveFolder.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

namespace app {

void WebSaveFolder::WriteBackIfChanged(double nowSeconds, bool hurry) {
    if (writing_) {
        hurryAfterWrite_ = hurryAfterWrite_ || hurry;
        return;
    }
    // A hurry looks at once, unless writes are failing: storage that refuses them is not
    // asked again at every frame of a paused game.
    const bool lookNow = hurry && failures_ == 0;
    if (!lookNow && nowSeconds - lookedAt_ < SecondsBetweenLooks()) return;
    lookedAt_ = nowSeconds;
    std::string now = Fingerprint();
    if (now == written_) return;
    written_ = std::move(now);
    writing_ = true;
    writeBack_();
}

void WebSaveFolder::WrittenBack(bool stored, double nowSeconds) {
    writing_ = false;
    if (stored) {
        ++writtenBack_;
        failures_ = 0;
    } else {
        written_.reset();
        ++failures_;
    }
    if (std::exchange(hurryAfterWrite_, false)) WriteBackIfChanged(nowSeconds, true);
}

double WebSaveFolder::SecondsBetweenLooks() const {
    return kSecondsBetweenLooks * static_cast<double>(1 << std::min(failures_, kMostDoublings));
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

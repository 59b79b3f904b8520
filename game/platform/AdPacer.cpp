#include "game/platform/AdPacer.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace game {

namespace {
constexpr const char* kPlayedKey = "playedSeconds";
}  // namespace

AdPacer::AdPacer(AdPacing pacing, std::string restartUnit,
                 std::optional<std::filesystem::path> folder, engine::Log& log)
    : pacing_(pacing), restartUnit_(std::move(restartUnit)), log_(log) {
    if (!folder) return;
    file_.emplace((folder->empty() ? std::filesystem::path(".") : *folder) / kFileName,
                  engine::DurableFile::Wording{"house ads", "no time played yet"}, log_);
    file_->Load(
        [this](const std::string& text, const std::filesystem::path&) { return Read(text); });
    writtenSeconds_ = playedSeconds_;
}

std::string AdPacer::Read(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains(kPlayedKey) ||
        !document[kPlayedKey].is_number()) {
        return std::string("it has no \"") + kPlayedKey + "\" number";
    }
    const double seconds = document[kPlayedKey].get<double>();
    if (!std::isfinite(seconds) || seconds < 0) return "its time played is not a time";
    playedSeconds_ = seconds;
    return "";
}

void AdPacer::Played(double seconds) {
    const bool wasQuiet = QuietStart();
    playedSeconds_ += seconds;
    // Once the quiet start is over nothing more needs keeping.
    if (wasQuiet && (!QuietStart() || playedSeconds_ - writtenSeconds_ >= kWriteEverySeconds)) {
        Write();
    }
}

void AdPacer::Write() {
    writtenSeconds_ = playedSeconds_;
    if (file_) file_->Write(nlohmann::json{{kPlayedKey, playedSeconds_}}.dump() + "\n");
}

void AdPacer::Asked(const std::string& unitId) {
    if (unitId == restartUnit_) ++finalDeathsSinceRestartAd_;
}

bool AdPacer::MayShow(const std::string& unitId) const {
    if (QuietStart()) return false;
    if (lastShown_ && playedSeconds_ - *lastShown_ < pacing_.secondsBetweenAds) return false;
    return unitId != restartUnit_ || finalDeathsSinceRestartAd_ >= pacing_.finalDeathsPerRestartAd;
}

void AdPacer::Shown(const std::string& unitId) {
    lastShown_ = playedSeconds_;
    if (unitId == restartUnit_) finalDeathsSinceRestartAd_ = 0;
}

}  // namespace game

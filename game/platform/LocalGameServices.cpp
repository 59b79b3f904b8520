#include "game/platform/LocalGameServices.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/LoadError.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/platform/AchievementToast.hpp"
#include "game/platform/ClockDate.hpp"

namespace game {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* kFormatName = "leapling-services";
constexpr const char* kLabel = "game services";

// Why a parsed document is not a services file; "" when it is one.
std::string HeaderProblem(const json& document) {
    if (!document.is_object()) return "the top level is not a JSON object";
    if (document.value("format", json()) != kFormatName) {
        return "\"format\" is not \"" + std::string(kFormatName) + "\"";
    }
    const json version = document.value("version", json());
    if (!version.is_number_integer()) return "\"version\" is missing or not a whole number";
    if (version != LocalGameServices::kFormatVersion) {
        return "version " + version.dump() + " is not supported (this game reads version " +
               std::to_string(LocalGameServices::kFormatVersion) + ")";
    }
    for (const char* section : {"achievements", "leaderboards"}) {
        if (!document.value(section, json()).is_object()) {
            return "\"" + std::string(section) + "\" is missing or not an object";
        }
    }
    return "";
}

bool IsWholeNumber(const json& entry, const char* member) {
    return entry.is_object() && entry.contains(member) && entry[member].is_number_integer();
}

}  // namespace

LocalGameServices::LocalGameServices(std::optional<fs::path> folder, const engine::WallClock& clock,
                                     engine::Log& log)
    : clock_(clock), log_(log) {
    if (!folder) return;
    file_.emplace((folder->empty() ? fs::path(".") : *folder) / kFileName,
                  engine::DurableFile::Wording{kLabel, "no achievements and no scores"}, log_);
    Load();
}

LocalGameServices::~LocalGameServices() {
    if (onStage_) onStage_->OnGone(nullptr);
    sync_.reset();
}

void LocalGameServices::GoOnline(const std::string& url,
                                 std::unique_ptr<ServicesTransport> transport) {
    if (online_.server != url) online_ = {url, "", {}, {}};
    OnlineSync::Ledger& ledger = *this;
    sync_ = std::make_unique<OnlineSync>(url, std::move(transport), ledger, log_);
}

LeaderboardView LocalGameServices::OnlineLeaderboard(const std::string& leaderboardId) {
    if (!sync_ || leaderboardId.empty()) return {};
    return sync_->Leaderboard(leaderboardId);
}

bool LocalGameServices::AllSent() const {
    if (!sync_) return true;
    return sync_->idle() && !UnsentUnlock({}) && !UnsentScore({});
}

void LocalGameServices::KeepToken(const std::string& token) {
    online_ = {online_.server, token, {}, {}};
    Save();
}

std::optional<std::string> LocalGameServices::UnsentUnlock(
    const std::set<std::string>& skip) const {
    for (const auto& [id, ticks] : unlocks_) {
        if (!online_.sentUnlocks.contains(id) && !skip.contains(id)) return id;
    }
    return std::nullopt;
}

void LocalGameServices::MarkUnlockSent(const std::string& achievementId) {
    online_.sentUnlocks.insert(achievementId);
    Save();
}

std::optional<OnlineSync::Ledger::Score> LocalGameServices::UnsentScore(
    const std::set<std::string>& skip) const {
    for (const auto& [id, record] : scores_) {
        const auto sent = online_.sentScores.find(id);
        if (skip.contains(id)) continue;
        if (sent == online_.sentScores.end() || sent->second < record.score) {
            return Score{id, record.score};
        }
    }
    return std::nullopt;
}

void LocalGameServices::MarkScoreSent(const std::string& leaderboardId, std::int64_t score) {
    std::int64_t& sent = online_.sentScores[leaderboardId];
    sent = std::max(sent, score);
    Save();
}

void LocalGameServices::SetStage(std::function<engine::Scene*()> currentScene,
                                 engine::AssetLibrary& assets, const fs::path& toastTemplate,
                                 std::map<std::string, Listing> listings) {
    currentScene_ = std::move(currentScene);
    listings_ = std::move(listings);
    try {
        toastTemplate_ = {toastTemplate.string(), assets.Template(toastTemplate, true)};
    } catch (const engine::LoadError& error) {
        toastTemplate_ = {};
        log_.Warning(std::string(kLabel) + ": the achievement toast cannot be read (" +
                     error.what() + "); no toasts will show");
    }
}

engine::Subscription LocalGameServices::SubscribeInitializationComplete(Handler handler) {
    return initializationComplete_.Subscribe(std::move(handler));
}

void LocalGameServices::Initialize(const InitializeOptions& options) {
    // Signing in to ourselves always succeeds; a repeated request completes again.
    options_ = options;
    completionDue_ = true;
}

void LocalGameServices::SubmitScore(const std::string& leaderboardId, std::int64_t score) {
    if (leaderboardId.empty()) return;  // reported where it was configured
    const auto best = scores_.find(leaderboardId);
    if (best != scores_.end() && best->second.score >= score) return;
    scores_[leaderboardId] = {score, clock_.LocalTicks()};
    Save();
}

void LocalGameServices::UnlockAchievement(const std::string& achievementId) {
    if (achievementId.empty()) return;  // reported where it was configured
    if (!unlocks_.emplace(achievementId, clock_.LocalTicks()).second) return;
    Save();
    toastsWaiting_.push_back(achievementId);
}

std::optional<std::int64_t> LocalGameServices::UnlockedAt(const std::string& achievementId) const {
    const auto found = unlocks_.find(achievementId);
    if (found == unlocks_.end()) return std::nullopt;
    return found->second;
}

std::optional<ScoreRecord> LocalGameServices::BestScore(const std::string& leaderboardId) const {
    const auto found = scores_.find(leaderboardId);
    if (found == scores_.end()) return std::nullopt;
    return found->second;
}

void LocalGameServices::BeginFrame(double seconds) {
    if (std::exchange(completionDue_, false)) initializationComplete_.Raise();
    if (sync_) sync_->Step(seconds);
    MoveToast(seconds);
}

void LocalGameServices::MoveToast(double seconds) {
    if (toast_) {
        toast_->shownFor += seconds;
        if (toast_->shownFor >= kToastSeconds) {
            if (onStage_) onStage_->Dismiss();
            onStage_ = nullptr;
            toast_.reset();
        }
    }
    if (!toast_ && !toastsWaiting_.empty()) {
        toast_ = Toast{toastsWaiting_.front()};
        toastsWaiting_.pop_front();
    }
    if (toast_ && !onStage_) PutToastOnStage();
    if (onStage_) onStage_->Place(toast_->shownFor, kToastSeconds);
}

// Also after a scene change took the toast with it: it comes back for the time it has left.
void LocalGameServices::PutToastOnStage() {
    engine::Scene* scene = currentScene_ ? currentScene_() : nullptr;
    const auto listing = listings_.find(toast_->id);
    if (!scene || !toastTemplate_ || listing == listings_.end()) return;
    const engine::Vec3 top{engine::Canvas::kReferenceWidth * 0.5f, 0.0f, 0.0f};
    engine::SceneObject* root = scene->Instantiate(toastTemplate_, top);
    if (!root) return;
    onStage_ = root->GetComponent<AchievementToast>();
    if (!onStage_) {
        log_.Error(std::string(kLabel) + ": " + toastTemplate_.path +
                   " has no AchievementToast on its root object");
        scene->Remove(*root);
        return;
    }
    onStage_->Show(listing->second.name, listing->second.icon);
    onStage_->OnGone([this] { onStage_ = nullptr; });
}

void LocalGameServices::Load() {
    file_->Load(
        [this](const std::string& text, const fs::path& from) { return ReadFileText(text, from); });
}

std::string LocalGameServices::ReadFileText(const std::string& text, const fs::path& from) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) return "it is not valid JSON";
    if (std::string problem = HeaderProblem(document); !problem.empty()) return problem;
    const auto skip = [&](const std::string& id) {
        log_.Warning(std::string(kLabel) + ": skipping \"" + id + "\" in " + from.string() +
                     ": it has no whole-number time");
    };
    for (const auto& [id, entry] : document["achievements"].items()) {
        if (!IsWholeNumber(entry, "unlocked")) {
            skip(id);
            continue;
        }
        unlocks_[id] = entry["unlocked"].get<std::int64_t>();
    }
    for (const auto& [id, entry] : document["leaderboards"].items()) {
        if (!IsWholeNumber(entry, "best") || !IsWholeNumber(entry, "submitted")) {
            skip(id);
            continue;
        }
        scores_[id] = {entry["best"].get<std::int64_t>(), entry["submitted"].get<std::int64_t>()};
    }
    if (document.contains("online")) ReadOnlineRecord(document["online"]);
    return "";
}

// A part of the record that is not as written is left out: at worst the server is sent
// again what it already has, which it takes as harmless.
void LocalGameServices::ReadOnlineRecord(const json& online) {
    if (!online.is_object()) return;
    const json server = online.value("server", json());
    const json token = online.value("token", json());
    if (!server.is_string() || !token.is_string()) return;
    online_ = {server.get<std::string>(), token.get<std::string>(), {}, {}};
    const json unlocks = online.value("sentUnlocks", json());
    for (const json& id : unlocks.is_array() ? unlocks : json::array()) {
        if (id.is_string()) online_.sentUnlocks.insert(id.get<std::string>());
    }
    const json scores = online.value("sentScores", json());
    if (!scores.is_object()) return;
    for (const auto& [id, score] : scores.items()) {
        if (score.is_number_integer()) online_.sentScores[id] = score.get<std::int64_t>();
    }
}

void LocalGameServices::Save() {
    if (!file_) return;
    json achievements = json::object();
    for (const auto& [id, ticks] : unlocks_) {
        achievements[id] = {{"unlocked", ticks}, {"date", ClockDateTime(ticks)}};
    }
    json leaderboards = json::object();
    for (const auto& [id, record] : scores_) {
        leaderboards[id] = {{"best", record.score},
                            {"submitted", record.ticks},
                            {"date", ClockDateTime(record.ticks)}};
    }
    json document = {{"format", kFormatName},
                     {"version", kFormatVersion},
                     {"achievements", achievements},
                     {"leaderboards", leaderboards}};
    if (!online_.server.empty()) {
        document["online"] = {{"server", online_.server},
                              {"token", online_.token},
                              {"sentUnlocks", online_.sentUnlocks},
                              {"sentScores", online_.sentScores}};
    }
    // A failed save is a warning from the file; the records stay in memory and go with the
    // next change.
    file_->Write(document.dump(2) + "\n");
}

}  // namespace game

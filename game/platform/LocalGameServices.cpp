#include "game/platform/LocalGameServices.hpp"

#include <climits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/core/JsonNesting.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Printable.hpp"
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
// An entry is an object of a few numbers and a text: deeper is not ours (and copying a
// deep value would overflow the stack).
constexpr int kMaxEntryNesting = 8;
// The document and a section: the levels around an entry's own.
constexpr int kLevelsAboveEntry = 2;
// The game has a handful of achievements and one leaderboard. These bounds keep the file
// it writes back far below what it reads (a few megabytes at most).
constexpr std::size_t kMaxEntries = 10000;
constexpr std::size_t kLongestId = 200;

// A section's entries left out while parsing, by section and identifier.
using EntrySet = std::set<std::pair<std::string, std::string>>;

// Why a parsed document is not a services file; "" when it is one.
std::string HeaderProblem(const json& document) {
    if (!document.is_object()) return "the top level is not a JSON object";
    // A missing member reads as JSON null, which differs from the name, so absent and wrong
    // formats fail the same test.
    if (document.value("format", json()) != kFormatName) {
        return "\"format\" is not \"" + std::string(kFormatName) + "\"";
    }
    const json version = document.value("version", json());
    // The type is tested before the value because the JSON library compares numbers across types:
    // 1.0 would otherwise equal 1.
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

// The order matters: looking up a key that a const JSON object lacks is undefined, so membership
// is tested first.
bool IsWholeNumber(const json& entry, const char* member) {
    return entry.is_object() && entry.contains(member) && entry[member].is_number_integer();
}

// "" when `member` is a time of the years 1 to 9999, else what is wrong.
std::string TimeProblem(const json& entry, const char* member) {
    if (!IsWholeNumber(entry, member)) return "it has no whole-number time";
    const json& time = entry[member];
    // Past the largest int64 the number is unsigned; read as signed it would wrap.
    const bool inRange =
        time.is_number_unsigned()
            ? time.get<std::uint64_t>() <= static_cast<std::uint64_t>(kLastClockTick)
            : time.get<std::int64_t>() >= 0 && time.get<std::int64_t>() <= kLastClockTick;
    return inRange ? "" : "its time " + time.dump() + " is not in the years 1 to 9999";
}

// "" when the entry reads as an unlock, else what is wrong.
std::string UnlockProblem(const json& entry) {
    return TimeProblem(entry, "unlocked");
}

std::string ScoreProblem(const json& entry) {
    if (!IsWholeNumber(entry, "best")) return "it has no whole-number score";
    const json& best = entry["best"];
    if (best.is_number_unsigned() && best.get<std::uint64_t>() > INT64_MAX) {
        return "its score " + best.dump() + " is too large";
    }
    return TimeProblem(entry, "submitted");
}

bool HoldsReplacement(const std::string& id, const json& entry) {
    return id.find(engine::kUtf8Replacement) != std::string::npos ||
           entry.dump().find(engine::kUtf8Replacement) != std::string::npos;
}

}  // namespace

LocalGameServices::LocalGameServices(std::optional<fs::path> folder, const engine::WallClock& clock,
                                     engine::Log& log)
    : clock_(clock), log_(log) {
    // With no folder the file stays unset and Save returns early, which leaves the records in
    // memory only. An empty path is different: it means the current directory.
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
        // Emptied so that a template from an earlier call is not used with the new listings.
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
    // A flag, not a count: several requests before the next frame give one completion.
    completionDue_ = true;
}

void LocalGameServices::SubmitScore(const std::string& leaderboardId, std::int64_t score) {
    if (leaderboardId.empty()) return;  // reported where it was configured
    const auto best = scores_.find(leaderboardId);
    // An equal score is turned away too, so the record keeps the time it was first reached. With a
    // best of 120, both 90 and 120 change nothing, while 121 replaces it.
    if (best != scores_.end() && best->second.score >= score) return;
    scores_[leaderboardId] = {score, clock_.LocalTicks()};
    Save();
}

void LocalGameServices::UnlockAchievement(const std::string& achievementId) {
    if (achievementId.empty()) return;  // reported where it was configured
    // emplace leaves an existing entry alone, which keeps the first unlock time. Entries read from
    // the file count as well, so an achievement unlocked in an earlier run brings no new toast.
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
        // Time runs even while no object is on stage. A toast that loses its scene at 1.2 s of 3
        // and returns 0.5 s later has 1.3 s left.
        toast_->shownFor += seconds;
        if (toast_->shownFor >= kToastSeconds) {
            if (onStage_) onStage_->Dismiss();
            onStage_ = nullptr;
            toast_.reset();
        }
    }
    // The next toast starts in the same frame in which the last one ends, at zero elapsed time.
    if (!toast_ && !toastsWaiting_.empty()) {
        toast_ = Toast{toastsWaiting_.front()};
        toastsWaiting_.pop_front();
    }
    if (toast_ && !onStage_) PutToastOnStage();
    // Also reached in the frame that creates the object, so a toast that comes back is placed by
    // its elapsed time, not from the start.
    if (onStage_) onStage_->Place(toast_->shownFor, kToastSeconds);
}

// Also after a scene change took the toast with it: it comes back for the time it has left.
void LocalGameServices::PutToastOnStage() {
    engine::Scene* scene = currentScene_ ? currentScene_() : nullptr;
    const auto listing = listings_.find(toast_->id);
    // Leaving onStage_ null makes the next frame try again. An achievement without a listing thus
    // holds its turn for the full time with nothing on screen.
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
    // Clearing the pointer when the object goes keeps it from dangling and lets the next frame put
    // up a new one.
    onStage_->OnGone([this] { onStage_ = nullptr; });
}

void LocalGameServices::Load() {
    file_->Load(
        [this](const std::string& text, const fs::path& from) { return ReadFileText(text, from); });
}

std::string LocalGameServices::ReadFileText(std::string text, const fs::path& from) {
    const bool badBytes = engine::ReplaceInvalidUtf8(text) > 0;
    EntrySet tooDeep;
    std::string error;
    const auto document = engine::ParseWithNestingLimit(
        text, kLevelsAboveEntry + kMaxEntryNesting,
        [&tooDeep](const engine::JsonPath& at) {
            if (at.size() >= 2) tooDeep.emplace(at[0], at[1]);
        },
        error);
    if (!document) return "it is not valid JSON: " + engine::Printable(error, 200);
    if (std::string problem = HeaderProblem(*document); !problem.empty()) return problem;
    const Damage damage{from, tooDeep, badBytes};
    ReadSection(document->at("achievements"), "achievements", damage,
                [this](const std::string& id, const json& entry) {
                    std::string problem = UnlockProblem(entry);
                    if (problem.empty()) unlocks_[id] = entry["unlocked"].get<std::int64_t>();
                    return problem;
                });
    ReadSection(document->at("leaderboards"), "leaderboards", damage,
                [this](const std::string& id, const json& entry) {
                    std::string problem = ScoreProblem(entry);
                    if (problem.empty()) {
                        scores_[id] = {entry["best"].get<std::int64_t>(),
                                       entry["submitted"].get<std::int64_t>()};
                    }
                    return problem;
                });
    if (document->contains("online")) ReadOnlineRecord(document->at("online"));
    return "";
}

// Each entry that is not damaged goes to `use`, which says what is wrong with it or "";
// a bad entry is skipped with a warning, and so are entries past the bound.
void LocalGameServices::ReadSection(
    const json& entries, const std::string& section, const Damage& damage,
    const std::function<std::string(const std::string&, const json&)>& use) {
    std::size_t used = 0;
    for (const auto& [id, entry] : entries.items()) {
        if (used == kMaxEntries) {
            log_.Warning(std::string(kLabel) + ": " + damage.from.string() + " holds more than " +
                         std::to_string(kMaxEntries) + " " + section + "; skipping the rest");
            return;
        }
        std::string problem;
        if (id.size() > kLongestId) {
            problem = "the identifier is longer than " + std::to_string(kLongestId) + " bytes";
        } else if (damage.tooDeep.contains({section, id})) {
            problem = "it nests deeper than " + std::to_string(kMaxEntryNesting) + " levels";
        } else if (damage.badBytes && HoldsReplacement(id, entry)) {
            problem = "it holds bytes that are not valid UTF-8";
        } else {
            problem = use(id, entry);
        }
        if (problem.empty()) {
            ++used;
        } else {
            log_.Warning(std::string(kLabel) + ": skipping \"" + engine::Printable(id) + "\" in " +
                         damage.from.string() + ": " + problem);
        }
    }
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
    // Written on one line: the file stays well below what it reads back.
    file_->Write(document.dump(-1, ' ', false, json::error_handler_t::replace) + "\n");
}

}  // namespace game

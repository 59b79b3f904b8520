#pragma once
// Our own game-services package: achievements and leaderboards kept on this machine —
// nothing leaves it. It records the options it was initialised with and reports the
// initialisation complete at the start of the next frame; it keeps the best score of each
// leaderboard and the first unlock of each achievement, each with its date, in its own
// file beside the preference store (docs/services-file.md); and the first unlock of an
// achievement puts a toast with its name on screen for a few seconds, once. Given a server
// (GoOnline), it also carries them there in the background, keeping in the same file what
// the server has acknowledged, so nothing is lost while it cannot be reached.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/ObjectRef.hpp"
#include "engine/store/DurableFile.hpp"
#include "game/platform/AdEvent.hpp"
#include "game/platform/GameServicesPackage.hpp"
#include "game/platform/OnlineSync.hpp"

namespace engine {
class AssetLibrary;
class Log;
class Scene;
class WallClock;
}  // namespace engine

namespace game {

class AchievementToast;

class LocalGameServices : public GameServicesPackage, private OnlineSync::Ledger {
  public:
    static constexpr const char* kFileName = "services.json";
    static constexpr int kFormatVersion = 1;
    static constexpr double kToastSeconds = 3.0;

    // What the toast shows of an achievement: its name and the icon it picks.
    struct Listing {
        std::string name;
        std::string icon;
    };

    // Kept in `folder`/services.json, or in memory only when there is no folder. The clock
    // and the log must outlive the package.
    LocalGameServices(std::optional<std::filesystem::path> folder, const engine::WallClock& clock,
                      engine::Log& log);
    ~LocalGameServices() override;

    // Where toasts go: the scene on screen at the time, the toast template, and what each
    // achievement (by platform identifier) shows. A template that cannot be read is a
    // warning, and then no toast shows.
    void SetStage(std::function<engine::Scene*()> currentScene, engine::AssetLibrary& assets,
                  const std::filesystem::path& toastTemplate,
                  std::map<std::string, Listing> listings);

    engine::Subscription SubscribeInitializationComplete(Handler handler) override;
    void Initialize(const InitializeOptions& options) override;
    void SubmitScore(const std::string& leaderboardId, std::int64_t score) override;
    void UnlockAchievement(const std::string& achievementId) override;
    std::optional<std::int64_t> UnlockedAt(const std::string& achievementId) const override;
    std::optional<ScoreRecord> BestScore(const std::string& leaderboardId) const override;
    LeaderboardView OnlineLeaderboard(const std::string& leaderboardId) override;

    // From now on the records also go to the server at `url` through `transport`. A record
    // kept for another server is started afresh for this one.
    void GoOnline(const std::string& url, std::unique_ptr<ServicesTransport> transport);
    // Nothing is waiting to be sent and no request is in flight.
    bool AllSent() const;

    // At the start of each frame: a requested initialisation completes, and the toast on
    // show moves on, comes back after a scene change, or makes way for the next.
    void BeginFrame(double seconds);

    const std::optional<InitializeOptions>& options() const { return options_; }
    // The achievement whose toast is on show (or waits for a scene), or "".
    std::string toastShowing() const { return toast_ ? toast_->id : ""; }
    std::optional<std::filesystem::path> FilePath() const {
        return file_ ? std::optional(file_->path()) : std::nullopt;
    }

  private:
    // What the server at `server` knows: the player's token and what it has acknowledged.
    struct OnlineRecord {
        std::string server;
        std::string token;
        std::set<std::string> sentUnlocks;
        std::map<std::string, std::int64_t> sentScores;
    };

    struct Toast {
        std::string id;
        double shownFor = 0.0;
    };

    // What reading a file left out: entries nested too deeply (by section and identifier),
    // and whether bytes that are not UTF-8 were replaced.
    struct Damage {
        const std::filesystem::path& from;
        const std::set<std::pair<std::string, std::string>>& tooDeep;
        bool badBytes;
    };

    void Load();
    // "" when the file's text was used, else what is wrong with the file as a whole.
    std::string ReadFileText(std::string text, const std::filesystem::path& from);
    void ReadSection(
        const nlohmann::json& entries, const std::string& section, const Damage& damage,
        const std::function<std::string(const std::string&, const nlohmann::json&)>& use);
    void ReadOnlineRecord(const nlohmann::json& online);
    void Save();
    void MoveToast(double seconds);
    void PutToastOnStage();

    std::string PlayerToken() const override { return online_.token; }
    void KeepToken(const std::string& token) override;
    std::optional<std::string> UnsentUnlock(const std::set<std::string>& skip) const override;
    void MarkUnlockSent(const std::string& achievementId) override;
    std::optional<Score> UnsentScore(const std::set<std::string>& skip) const override;
    void MarkScoreSent(const std::string& leaderboardId, std::int64_t score) override;

    const engine::WallClock& clock_;
    engine::Log& log_;
    std::optional<engine::DurableFile> file_;
    AdEvent initializationComplete_;
    std::optional<InitializeOptions> options_;
    bool completionDue_ = false;
    std::map<std::string, std::int64_t> unlocks_;
    std::map<std::string, ScoreRecord> scores_;
    OnlineRecord online_;

    std::function<engine::Scene*()> currentScene_;
    engine::TemplateRef toastTemplate_;
    std::map<std::string, Listing> listings_;
    std::deque<std::string> toastsWaiting_;
    std::optional<Toast> toast_;
    AchievementToast* onStage_ = nullptr;

    std::unique_ptr<OnlineSync> sync_;
};

}  // namespace game

#include "app/GameSession.hpp"

#include <algorithm>

#include "engine/runtime/SceneRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "game/GameSetup.hpp"
#include "game/services/Achievements.hpp"
#include "game/state/SceneNumbers.hpp"

namespace app {

namespace {

// The generic lambda passes on the type the variant holds, so a number stays a number in the dump
// instead of becoming text.
nlohmann::json ValueJson(const engine::PreferenceStore::Value& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace

// Static because the constructor calls it while the session is still being built; it may use only
// what it is handed.
engine::PreferenceStore GameSession::OpenStore(const SessionSettings& settings, engine::Log& log) {
    if (settings.storeDir) return engine::PreferenceStore(*settings.storeDir, log);
    return engine::PreferenceStore(log);
}

GameSession::GameSession(const SessionSettings& settings, engine::Log& log,
                         engine::AudioOutput& audio, engine::Platform& platform,
                         engine::WallClock& clock)
    : log_(log, clock),
      store_(OpenStore(settings, log_)),
      random_(settings.seed),
      layers_(game::PhysicsLayers()),
      services_{log_, store_, audio, random_, clock, platform, input_, layers_},
      assets_(settings.assetDir),
      ads_({settings.adLoadSeconds}, log_),
      package_(settings.storeDir, clock, log_),
      gameContext_{
          ads_, game::AdIdentifiers::FromFile(assets_.root() / "config" / "ads.json", log_),
          package_,
          game::ServicesIdentifiers::FromFile(assets_.root() / "config" / "services.json", log_),
          run_},
      catalog_(assets_.root()) {
    game::RegisterGameComponents(factory_, gameContext_);
    run_.LoadBankedState(store_, log_);
    engine_ = std::make_unique<engine::Engine>(services_, factory_, assets_, catalog_);
    ads_.SetStage([this] { return engine_->scene(); }, assets_, assets_.root() / "templates");
    StageToasts();
}

// The toast of a first unlock names the achievement as the player knows it.
void GameSession::StageToasts() {
    std::map<std::string, game::LocalGameServices::Listing> listings;
    for (const game::Achievement& achievement : game::Achievements()) {
        listings[gameContext_.servicesIds.AchievementId(achievement.name)] = {achievement.title,
                                                                              achievement.name};
    }
    package_.SetStage([this] { return engine_->scene(); }, assets_,
                      assets_.root() / "templates" / "achievement_toast.tx", std::move(listings));
}

bool GameSession::Start(int sceneNumber) {
    const bool started = engine_->LoadScene(sceneNumber);
    hitLoadError_ = !started;
    return started;
}

void GameSession::RunFrame(float seconds) {
    if (ShowsLoadError()) {
        RunLoadErrorScreen();
    } else {
        ads_.BeginFrame(seconds);
        package_.BeginFrame(seconds);
        engine_->RunFrame(seconds);
    }
    // Checked after the step, so a scene that fails to load during this frame counts at once, and
    // never cleared here.
    hitLoadError_ = hitLoadError_ || ShowsLoadError();
    // The game's time: a stalled frame plays no longer than the engine lets a frame be.
    time_ += std::clamp(seconds, 0.0f, engine::Engine::kMaxFrameSeconds);
    // Frames spent on the load-error screen count too, as they do for time_.
    ++frames_;
}

void GameSession::RunLoadErrorScreen() {
    bool back = input_.TakeJumpPress();
    for (const std::string& name : input_.TakeTaps()) back = back || name == kLoadErrorButton;
    // Computed from the input's screen size, while Draw uses the size passed to it; the two must
    // agree for the button to react where it is drawn.
    const auto button =
        engine::SceneRenderer::MessageButton(input_.screenWidth(), input_.screenHeight());
    // Only the release counts, wherever the press began.
    for (const engine::PointerEvent& event : input_.TakePointerEvents()) {
        back =
            back || (event.kind == engine::PointerEvent::Kind::Up && button.Contains(event.screen));
    }
    // The main menu failing too keeps this screen, now with that menu's message.
    if (back) static_cast<void>(engine_->LoadScene(game::scenes::kMainMenu));
}

void GameSession::Draw(engine::SceneRenderer& renderer, int width, int height) const {
    // Every screen is laid out for landscape; upright, it would overlap itself.
    if (height > width) {
        renderer.DrawCard("Turn your phone", "Leapling plays sideways.", width, height);
    } else if (ShowsLoadError() || !engine_->scene()) {
        // The missing scene is tested too, because the last branch dereferences it.
        renderer.DrawMessage(engine_->lastLoadError(), width, height, "Main menu");
    } else {
        renderer.Draw(*engine_->scene(), width, height);
    }
    // Drawn last, so that the notice lies on top of whichever screen was chosen.
    if (!store_.SaveProblem().empty()) {
        renderer.DrawNotice("Progress can't be saved: " + store_.SaveProblem(), width, height);
    }
}

nlohmann::json GameSession::StateDump() const {
    nlohmann::json dump;
    dump["scene"] = engine_->sceneNumber();
    dump["frames"] = frames_;
    dump["time"] = time_;
    if (!engine_->lastLoadError().empty()) dump["loadError"] = engine_->lastLoadError();
    dump["sharedState"] = run_.ToJson();
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [key, value] : store_.Entries()) keys[key] = ValueJson(value);
    dump["store"] = keys;
    dump["unsavedKeys"] = store_.UnsavedKeys();
    nlohmann::json objects = nlohmann::json::array();
    if (const engine::Scene* scene = engine_->scene()) {
        for (const auto& object : scene->objects()) {
            const engine::Vec3 at = object->position();
            objects.push_back({{"name", object->name()},
                               {"tag", object->tag()},
                               {"active", object->activeInHierarchy()},
                               {"position", {at.x, at.y, at.z}}});
        }
    }
    dump["objects"] = objects;
    return dump;
}

}  // namespace app

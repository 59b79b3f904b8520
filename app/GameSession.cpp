#include "app/GameSession.hpp"

#include "engine/runtime/SceneRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "game/GameSetup.hpp"
#include "game/player/CharacterController.hpp"

namespace app {

namespace {

nlohmann::json ValueJson(const engine::PreferenceStore::Value& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace

engine::PreferenceStore GameSession::OpenStore(const SessionSettings& settings, engine::Log& log) {
    if (settings.storeDir) return engine::PreferenceStore(*settings.storeDir, log);
    return engine::PreferenceStore(log);
}

GameSession::GameSession(const SessionSettings& settings, engine::Log& log,
                         engine::AudioOutput& audio, engine::Platform& platform,
                         engine::WallClock& clock)
    : store_(OpenStore(settings, log)),
      random_(settings.seed),
      layers_(game::PhysicsLayers()),
      services_{log, store_, audio, random_, clock, platform, input_, layers_},
      assets_(settings.assetDir),
      ads_({settings.adLoadSeconds}, log),
      gameServices_{ads_,
                    game::AdIdentifiers::FromFile(assets_.root() / "config" / "ads.json", log)},
      catalog_(assets_.root()) {
    game::RegisterGameComponents(factory_, gameServices_);
    game::CharacterController::ResetSharedState();
    game::CharacterController::LoadBankedState(store_, log);
    engine_ = std::make_unique<engine::Engine>(services_, factory_, assets_, catalog_);
    ads_.SetStage([this] { return engine_->scene(); }, assets_,
                  assets_.root() / "templates" / "house_ad.tx");
}

bool GameSession::Start(int sceneNumber) {
    return engine_->LoadScene(sceneNumber);
}

void GameSession::RunFrame(float seconds) {
    ads_.BeginFrame(seconds);
    engine_->RunFrame(seconds);
    time_ += seconds;
    ++frames_;
}

void GameSession::Draw(engine::SceneRenderer& renderer, int width, int height) const {
    if (const engine::Scene* scene = engine_->scene()) {
        renderer.Draw(*scene, width, height);
    } else {
        renderer.DrawMessage(engine_->lastLoadError(), width, height);
    }
}

nlohmann::json GameSession::StateDump() const {
    nlohmann::json dump;
    dump["scene"] = engine_->sceneNumber();
    dump["frames"] = frames_;
    dump["time"] = time_;
    if (!engine_->lastLoadError().empty()) dump["loadError"] = engine_->lastLoadError();
    dump["sharedState"] = game::SharedStateJson();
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

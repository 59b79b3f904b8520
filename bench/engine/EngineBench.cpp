// The engine at game scale: one frame of a scene with 1,000 objects carrying components
// and 200 bodies, and loading a 200×30-tile level with 300 objects from files that no
// cache has seen. The scenes are written into a temporary folder by the set-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/runtime/EngineComponents.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "game/GameSetup.hpp"
#include "tests/support/SilentServices.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Pixels per world unit and per tile: Object and At scale by it and Map writes it as the tile
// size, so one tile is one unit. The 128 in blocks.tsj has to match it.
constexpr int kTile = 128;
constexpr int kFrameScene = 1;
constexpr int kLevelScene = 2;

json Component(const std::string& type, json members = json::object()) {
    return {
        {"name", type}, {"type", "class"}, {"propertytype", type}, {"value", std::move(members)}};
}

json Property(const std::string& name, const std::string& type, json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// An object centred on world x (`At` gives it its height), `size` units square.
json Object(int id, const std::string& name, float x, float size, json properties) {
    // The map keeps the left edge, so half the size comes off: x 5 with size 0.8 gives (5 − 0.4) ×
    // 128 = 588.8 pixels. The y of 0 is a placeholder until At replaces it.
    return {{"id", id},
            {"name", name},
            {"type", ""},
            {"x", (x - size / 2) * kTile},
            {"y", 0.0f},
            {"width", size * kTile},
            {"height", size * kTile},
            {"rotation", 0},
            {"visible", true},
            {"properties", std::move(properties)}};
}

// The tileset starts at global id 1, so a 1 in a layer's data is the first tile of blocks.tsj and
// 0 is an empty cell.
json Map(int width, int height, json layers) {
    return {{"type", "map"},
            {"version", "1.8"},
            {"orientation", "orthogonal"},
            {"renderorder", "right-down"},
            {"width", width},
            {"height", height},
            {"tilewidth", kTile},
            {"tileheight", kTile},
            {"infinite", false},
            {"tilesets", json::array({{{"firstgid", 1}, {"source", "blocks.tsj"}}})},
            {"layers", std::move(layers)}};
}

// Ground along the bottom `rows` rows, and ledges every 12 columns higher up.
json GroundLayer(int width, int height, int rows) {
    // Cells go row by row from the top. With height 12 and one ground row, row 11 is solid and row
    // 7 has ledges at columns 0–4, 12–16 and so on.
    json data = json::array();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const bool ground = row >= height - rows;
            const bool ledge = row == height - rows - 4 && column % 12 < 5;
            data.push_back(ground || ledge ? 1 : 0);
        }
    }
    return {{"id", 1},
            {"name", "Ground"},
            {"type", "tilelayer"},
            {"width", width},
            {"height", height},
            {"opacity", 1},
            {"visible", true},
            {"x", 0},
            {"y", 0},
            {"data", std::move(data)},
            {"properties", json::array({Property("physicsLayer", "string", "Ground")})}};
}

json ObjectLayer(json objects) {
    return {{"id", 2},
            {"name", "World"},
            {"type", "objectgroup"},
            {"opacity", 1},
            {"visible", true},
            {"x", 0},
            {"y", 0},
            {"objects", std::move(objects)}};
}

// Places the object's centre at world height y on a map `height` tiles high.
json At(json object, float y, int height) {
    // Map y runs down to the object's top edge, while world y runs up to its centre. A 0.8 box at
    // y 2 on a map 12 high gets (12 − 2 − 0.4) × 128 = 1228.8. The height is read back in pixels,
    // as Object stored it.
    object["y"] = (height - y - object["height"].get<float>() / kTile / 2) * kTile;
    return object;
}

// The frame scene: 200 boxes on bodies resting on the ground, 400 spinning coins with
// trigger areas above them, and 400 animated decorations.
json FrameScene() {
    // Wide enough for everything: the last box is at x 5 + 199 = 204, the last coin and flower at
    // 204.5.
    constexpr int width = 220, height = 12;
    json objects = json::array();
    int id = 1;
    // The single ground row tops out at y 1. Centres cycle through 2, 2.5 and 3, so the boxes
    // start with their bottoms 0.6 to 1.6 above it and fall; one unit apart and 0.8 wide, they
    // start without touching.
    for (int i = 0; i < 200; ++i) {
        objects.push_back(At(Object(id++, "Box", 5.0f + i, 0.8f,
                                    {Property("layer", "string", "Player"), Component("RigidBody"),
                                     Component("Collider", {{"friction", 0.4}}),
                                     Component("Sprite", {{"tileset", "blocks.tsj"}})}),
                             2.0f + 0.5f * (i % 3), height));
    }
    for (int i = 0; i < 400; ++i) {
        objects.push_back(
            At(Object(id++, "Coin", 5.0f + i * 0.5f, 0.5f,
                      {Property("layer", "string", "Pickup"),
                       Component("Collider", {{"trigger", true}, {"shape", "circle"}}),
                       Component("Sprite", {{"tileset", "blocks.tsj"}}),
                       Component("Animator", {{"controller", "spin.anim.json"}})}),
               4.0f, height));
    }
    for (int i = 0; i < 400; ++i) {
        objects.push_back(At(Object(id++, "Flower", 5.0f + i * 0.5f, 0.5f,
                                    {Component("Sprite", {{"tileset", "blocks.tsj"}}),
                                     Component("Animator", {{"controller", "spin.anim.json"}})}),
                             7.0f, height));
    }
    return Map(width, height, json::array({GroundLayer(width, height, 1), ObjectLayer(objects)}));
}

// The level scene: 200×30 tiles, 300 objects — coins and enemies from templates (an enemy
// has two children), and plain trigger areas.
json LevelScene() {
    constexpr int width = 200, height = 30;
    json objects = json::array();
    int id = 1;
    for (int i = 0; i < 300; ++i) {
        // The last object lands at x 2 + 299 × 0.65 = 196.35, still inside the 200 columns.
        const float x = 2.0f + i * 0.65f;
        json object =
            At(Object(id++, "Thing" + std::to_string(i), x, 0.75f, json::array()), 6.0f, height);
        // The remainder deals out 100 of each kind. Template instances drop the empty property
        // list made by Object, as coin.tx and enemy.tx carry the properties.
        if (i % 3 == 0) {
            object.erase("properties");
            object["template"] = "coin.tx";
        } else if (i % 3 == 1) {
            object.erase("properties");
            object["template"] = "enemy.tx";
        } else {
            // The braces make a JSON array because the elements are objects; nlohmann::json builds
            // an object only from pairs that begin with a string.
            object["properties"] = {Property("layer", "string", "Trigger"),
                                    Component("Collider", {{"trigger", true}})};
        }
        objects.push_back(std::move(object));
    }
    return Map(width, height, json::array({GroundLayer(width, height, 3), ObjectLayer(objects)}));
}

// No x or y is written, since the position belongs to each instance in the level. The size is in
// world units, so 1.5 becomes 192 pixels.
json Template(const std::string& name, float size, json properties) {
    return {{"type", "template"},
            {"object",
             {{"name", name},
              {"type", name},
              {"width", size * kTile},
              {"height", size * kTile},
              {"rotation", 0},
              {"visible", true},
              {"properties", std::move(properties)}}}};
}

// Pixel positions that fit the 192-pixel square of enemy.tx: the GroundCheck point at x 96 is its
// middle, and the Hurt area, 64 wide from x 64, is centred on the same line.
json EnemyChildren() {
    json parts = json::array();
    parts.push_back({{"id", 1},
                     {"name", "GroundCheck"},
                     {"type", ""},
                     {"x", 96},
                     {"y", 180},
                     {"width", 0},
                     {"height", 0},
                     {"point", true},
                     {"rotation", 0},
                     {"visible", true}});
    parts.push_back({{"id", 2},
                     {"name", "Hurt"},
                     {"type", "Kill"},
                     {"x", 64},
                     {"y", 96},
                     {"width", 64},
                     {"height", 48},
                     {"rotation", 0},
                     {"visible", true},
                     {"properties", json::array({Property("layer", "string", "Trigger"),
                                                 Component("Collider", {{"trigger", true}})})}});
    json map = Map(3, 3, json::array({ObjectLayer(parts)}));
    // Map puts in a reference to blocks.tsj; the parts have no tile layer, so it is taken out
    // again.
    map["tilesets"] = json::array();
    return map;
}

void WriteJson(const fs::path& file, const json& data) {
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before a scene is loaded from it.
    std::ofstream(file) << data.dump();
}

// The files both scenes use: a tileset, an animation, a coin and an enemy template.
void WriteSharedFiles(const fs::path& folder) {
    WriteJson(folder / "blocks.tsj", {{"type", "tileset"},
                                      {"name", "blocks"},
                                      {"image", "blocks.png"},
                                      {"imagewidth", 256},
                                      {"imageheight", 128},
                                      {"tilewidth", 128},
                                      {"tileheight", 128},
                                      {"columns", 2},
                                      {"tilecount", 2}});
    // The still state is listed first because states are tried in order and spin, having no
    // condition, would hide it. No benchmark here sets Stopped, which then reads as false, so the
    // objects spin: two frames at 8 a second, a cycle of 0.25 s.
    WriteJson(
        folder / "spin.anim.json",
        {{"tileset", "blocks.tsj"},
         {"clips", {{"spin", {{"frames", {0, 1}}, {"fps", 8}}}, {"still", {{"frames", {0}}}}}},
         {"layers",
          {{{"name", "Base"},
            {"states",
             {{{"clip", "still"}, {"when", {{"Stopped", "==", true}}}}, {{"clip", "spin"}}}}}}}});
    WriteJson(folder / "coin.tx",
              Template("Coin", 0.75f,
                       {Property("layer", "string", "Pickup"),
                        Component("Collider", {{"trigger", true}, {"shape", "circle"}}),
                        Component("Sprite", {{"tileset", "blocks.tsj"}}),
                        Component("Animator", {{"controller", "spin.anim.json"}})}));
    WriteJson(folder / "enemy_parts.tmj", EnemyChildren());
    WriteJson(
        folder / "enemy.tx",
        Template("Zombie", 1.5f,
                 {Property("layer", "string", "Enemy"), Component("Collider", {{"trigger", true}}),
                  Component("Sprite", {{"tileset", "blocks.tsj"}}),
                  Component("Animator", {{"controller", "spin.anim.json"}}),
                  Property("children", "file", "enemy_parts.tmj")}));
}

// The engine with silent services on the generated scenes, in a folder removed afterwards.
class EngineRig {
  public:
    EngineRig() : silent_(game::PhysicsLayers()) {
        WriteSharedFiles(folder_.path());
        WriteJson(folder_ / "frame.tmj", FrameScene());
        WriteJson(folder_ / "level.tmj", LevelScene());
        catalog_.files = {{kFrameScene, folder_ / "frame.tmj"},
                          {kLevelScene, folder_ / "level.tmj"}};
        // Component types must be registered before an engine loads a scene, because the scene
        // files name them as text.
        engine::RegisterEngineComponents(factory_);
    }

    // An engine reading through a library of its own, so nothing is cached yet.
    std::unique_ptr<engine::Engine> NewEngine(std::unique_ptr<engine::AssetLibrary>& assets) {
        // The caller owns both objects. The engine is built on the library, so the library has to
        // live longer; one already held in assets is destroyed by this assignment.
        assets = std::make_unique<engine::AssetLibrary>(folder_.path());
        return std::make_unique<engine::Engine>(silent_.services, factory_, *assets, catalog_);
    }
    const engine::MemoryLog& log() const { return silent_.log; }

  private:
    // Declared first and so destroyed last: the folder goes after the other members.
    test::TempFolder folder_;
    test::SilentServices silent_;
    engine::ComponentFactory factory_;
    test::TableCatalog catalog_;
};

// The oldest line is reported, since later ones may only follow from it; an empty log still gives
// a text.
std::string FirstError(const engine::MemoryLog& log) {
    return log.lines.empty() ? "the scene did not load" : log.lines.front().text;
}

// state.range(0): 1 keeps every body awake (the worst case), 0 lets resting bodies sleep.
void BM_FrameOf1000ObjectsAnd200Bodies(benchmark::State& state) {
    EngineRig rig;
    std::unique_ptr<engine::AssetLibrary> assets;
    auto engine = rig.NewEngine(assets);
    if (!engine->LoadScene(kFrameScene)) {
        state.SkipWithError(FirstError(rig.log()).c_str());
        return;
    }
    engine::PhysicsWorld::Of(*engine->scene()).world().SetAllowSleeping(state.range(0) == 0);
    // Let the boxes land first: the frames measured are of a scene at play.
    for (int i = 0; i < 120; ++i) engine->RunFrame(1.0f / 60.0f);
    for (auto _ : state) engine->RunFrame(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(engine->scene()->objects().size());
}
BENCHMARK(BM_FrameOf1000ObjectsAnd200Bodies)
    ->ArgName("awake")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

void BM_Load200x30LevelWith300Objects(benchmark::State& state) {
    EngineRig rig;
    for (auto _ : state) {
        // Making a new engine and an empty library is kept off the clock; with a reused library,
        // later passes would time a load from its cache.
        state.PauseTiming();
        std::unique_ptr<engine::AssetLibrary> assets;
        auto engine = rig.NewEngine(assets);
        state.ResumeTiming();
        if (!engine->LoadScene(kLevelScene)) {
            state.SkipWithError(FirstError(rig.log()).c_str());
            return;
        }
        state.PauseTiming();
        // The engine goes before the library it was built on, with the clock stopped so that
        // tearing down does not count as loading.
        engine.reset();
        assets.reset();
        // The next pass begins with PauseTiming, which needs a running timer.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load200x30LevelWith300Objects)->Unit(benchmark::kMillisecond);

}  // namespace

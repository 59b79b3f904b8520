// A scene map in the place of level 1: loading it in the real game, and a few frames of
// it when it loads, must end in a scene or a load error, never a crash.
#include <cstdint>

#include "app/HeadlessGame.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/state/SceneNumbers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReplaceAsset("scenes/level_1.tmj", data, size);
    fuzz::QuietLog log(false);
    app::SessionSettings settings;
    settings.assetDir = fuzz::AssetsCopy();
    app::HeadlessGame game(settings, log);
    if (game.Start(game::scenes::LevelScene(1))) {
        for (int frame = 0; frame < 3; ++frame) game.Frame(1.0f / 60.0f);
    }
    return 0;
}

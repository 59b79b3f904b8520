// A scene map in the place of level 1: loading it in the real game, and a few frames of
// it when it loads, must end in a scene or a load error, never a crash.
#include <cstdint>

#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReplaceAsset("scenes/level_1.tmj", data, size);
    fuzz::PlayLevelBriefly();
    return 0;
}

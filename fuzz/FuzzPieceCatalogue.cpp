// The endless levels' piece catalogue (config/endless_pieces.json): loading the first
// endless level in the real game with any bytes there, and a few frames of it when it
// loads, must end in a scene or a load error naming the file, never a crash.
#include <cstdint>

#include "fuzz/FuzzSupport.hpp"
#include "game/levels/EndlessLevel.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReplaceAsset("config/endless_pieces.json", data, size);
    fuzz::PlayLevelBriefly(game::EndlessLevel::kFirstLevel);
    return 0;
}

// A template file placed by a scene: the real game loads a small level whose one object is
// built from it, and plays a few frames when it loads.
#include <cstdint>
#include <cstring>

#include "fuzz/FuzzSupport.hpp"

namespace {

constexpr const char* kLevel = R"({"type": "map", "orientation": "orthogonal", "width": 10,
 "height": 6, "tilewidth": 128, "tileheight": 128, "infinite": false, "tilesets": [],
 "layers": [{"type": "objectgroup", "name": "Objects", "objects": [
   {"id": 1, "name": "Fuzzed", "template": "../templates/fuzzed.tx", "x": 256, "y": 384}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool levelWritten = [] {
        fuzz::ReplaceAsset("scenes/level_1.tmj", reinterpret_cast<const std::uint8_t*>(kLevel),
                           std::strlen(kLevel));
        return true;
    }();
    static_cast<void>(levelWritten);
    fuzz::ReplaceAsset("templates/fuzzed.tx", data, size);
    fuzz::PlayLevelBriefly();
    return 0;
}

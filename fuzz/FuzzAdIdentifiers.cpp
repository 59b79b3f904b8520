// The ad configuration file: any bytes give identifiers that are good or empty, and
// warnings that print no raw bytes.
#include <cstdint>

#include "fuzz/FuzzSupport.hpp"
#include "game/platform/AdIdentifiers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::ScratchFolder() / "ads.json";
    fuzz::WriteFile(file, data, size);
    fuzz::QuietLog log(true);
    static_cast<void>(game::AdIdentifiers::FromFile(file, log));
    return 0;
}

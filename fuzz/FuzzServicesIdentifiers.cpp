// The game-services configuration file (config/services.json): any bytes give identifiers
// that are good or empty, and warnings that print no raw bytes.
#include <cstdint>

#include "fuzz/FuzzSupport.hpp"
#include "game/platform/ServicesIdentifierForm.hpp"
#include "game/platform/ServicesIdentifiers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::ScratchFolder() / "services-config.json";
    fuzz::WriteFile(file, data, size);
    fuzz::QuietLog log(true);
    const auto ids = game::ServicesIdentifiers::FromFile(file, log);
    for (const auto& [name, id] : ids.achievements) {
        if (!id.empty() && !game::IsServicesId(id)) std::abort();
    }
    if (!ids.levelLeaderboard.empty() && !game::IsServicesId(ids.levelLeaderboard)) std::abort();
    return 0;
}

// A frame of the shop with every entry owned and one of each kind equipped: the refresh
// of all 27 cards from the store, the counters, and the save of "Bear" that must not
// reach the disk. The store lives in a file, so a save that wrote would show here.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <string>

#include "app/HeadlessGame.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace keys = game::keys;

// Owned, and equipped when `equipped`, in the four keys the shop writes.
void Own(engine::PreferenceStore& store, const std::string& owned, const std::string& equip,
         const std::string& unequip, const std::string& info, bool equipped) {
    store.SetInt(owned, 1);
    store.SetInt(equip, equipped ? 1 : 2);
    store.SetInt(unequip, equipped ? 2 : 1);
    store.SetInt(info, 1);
}

// False when the prepared store could not be saved.
bool OwnEverything(const std::filesystem::path& folder) {
    engine::MemoryLog log;
    engine::PreferenceStore store(folder, log);
    for (int n = 1; n <= keys::kCharacterItemCount; ++n) {
        Own(store, keys::BuyShop(n), keys::EquipShop(n), keys::UnequipShop(n), keys::ItemShop(n),
            n == 7);
    }
    for (int n = 1; n <= keys::kPetCount; ++n) {
        Own(store, keys::ButterflyBuyShop(n), keys::ButterflyEquipShop(n),
            keys::ButterflyUnequipShop(n), keys::ButterflyItemShop(n), n == 2);
        Own(store, keys::BearBuyShop(n), keys::BearEquipShop(n), keys::BearUnequipShop(n),
            keys::BearItemShop(n), n == 2);
    }
    return store.Save();
}

long ModifiedAt(const std::filesystem::path& file) {
    struct stat status {};
    ::stat(file.c_str(), &status);
    return status.st_mtim.tv_sec * 1'000'000'000L + status.st_mtim.tv_nsec;
}

void BM_ShopFrameEverythingOwned(benchmark::State& state) {
    test::TempFolder folder;
    if (!OwnEverything(folder.path())) {
        state.SkipWithError("the prepared store could not be saved");
        return;
    }
    engine::MemoryLog log;
    app::SessionSettings settings;
    settings.assetDir = LEAPLING_ASSET_DIR;
    settings.storeDir = folder.path();
    app::HeadlessGame game(settings, log);
    game.Start(game::scenes::kShop);
    for (int i = 0; i < 60; ++i) game.Frame(1.0f / 60.0f);  // the first refresh wrote "Bear"
    const auto file = folder / engine::PreferenceStore::kFileName;
    const long before = ModifiedAt(file);
    for (auto _ : state) game.Frame(1.0f / 60.0f);
    if (ModifiedAt(file) != before) state.SkipWithError("an idle shop frame wrote the save file");
    state.SetLabel(std::to_string(game.session().engine().scene()->objects().size()) + " objects");
}
BENCHMARK(BM_ShopFrameEverythingOwned)->Unit(benchmark::kMicrosecond);

}  // namespace

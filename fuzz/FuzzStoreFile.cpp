// The store file as the game reads it at start: any bytes in store.json must give a store
// (odd entries skipped, an unreadable file moved aside), warnings that print no raw bytes,
// and entries that can be written back.
#include <cstdint>

#include "engine/store/PreferenceStore.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::FreshFolder("store");
    fuzz::WriteFile(folder / engine::PreferenceStore::kFileName, data, size);
    fuzz::QuietLog log(true);
    engine::PreferenceStore store(folder, log);
    static_cast<void>(engine::PreferenceStore::FileText(store.Entries()));
    return 0;
}

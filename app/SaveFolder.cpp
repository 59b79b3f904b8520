/*
 * Picks the folder for the store, first moving an earlier save up when the game's folder has none.
 * The store file goes first and alone decides the result; the other files follow only once it has
 * moved.
 */
#include "app/SaveFolder.hpp"

#include <system_error>

#include "engine/core/Log.hpp"

namespace app {

namespace {

constexpr const char* kEarlierFolder = "Leapling";
constexpr const char* kStoreFile = "store.json";

// Moves what else the earlier folder holds (the backup, files set aside as unreadable);
// a file that cannot go stays where it is.
void MoveTheRest(const std::filesystem::path& from, const std::filesystem::path& to,
                 engine::Log& log) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
        const std::filesystem::path target = to / entry.path().filename();
        // A rename can replace an existing file, so when the name is already taken the target
        // keeps its own file and the earlier one stays behind.
        if (std::filesystem::exists(target, error)) continue;
        std::filesystem::rename(entry.path(), target, error);
        if (error) log.Warning("cannot move " + entry.path().string() + ": " + error.message());
    }
    std::filesystem::remove(from, error);  // only when it is empty now
}

}  // namespace

std::filesystem::path SettleSaveFolder(const std::filesystem::path& folder, engine::Log& log) {
    const std::filesystem::path earlier = folder / kEarlierFolder;
    std::error_code error;
    // This is also the way out on later runs, once the store has moved up.
    if (!std::filesystem::exists(earlier / kStoreFile, error)) return folder;
    if (std::filesystem::exists(folder / kStoreFile, error)) {
        log.Info("an earlier save stays unused in " + earlier.string() +
                 "; the game's save is in " + folder.string());
        return folder;
    }
    std::filesystem::rename(earlier / kStoreFile, folder / kStoreFile, error);
    // Nothing has moved at this point, so the earlier folder is still complete and can serve as it
    // is; a later call tries again.
    if (error) {
        log.Warning("cannot move the save from " + earlier.string() + " (" + error.message() +
                    "); it is read there");
        return earlier;
    }
    MoveTheRest(earlier, folder, log);
    log.Info("moved the save from " + earlier.string() + " to " + folder.string());
    return folder;
}

}  // namespace app

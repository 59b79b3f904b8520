#pragma once
// The per-user save folder. Earlier versions kept the save one level deeper, in a folder
// named like the game inside the game's own folder (…/Leapling/Leapling/); the first run
// that finds such a save and none in the game's folder moves it up, once, so no player
// loses it.
#include <filesystem>

namespace engine {
class Log;
}

namespace app {

// The folder to keep the store in: `folder`, after moving an earlier save up into it; or
// the earlier folder itself when its save cannot be moved (it is read where it is).
std::filesystem::path SettleSaveFolder(const std::filesystem::path& folder, engine::Log& log);

}  // namespace app

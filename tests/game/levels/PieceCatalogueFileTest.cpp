// The piece catalogue is read as every file of the game is: a FIFO in its place (which
// used to hang the start for ever) or a link to /dev/zero (which asked for gigabytes) is a
// load error naming the file, at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/LoadError.hpp"
#include "game/levels/EndlessLevel.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/TempFolder.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(PieceCatalogueFile, AFifoOrADeviceIsALoadErrorNamingIt) {
    for (const bool fifo : {true, false}) {
        test::TempFolder copy;
        fs::copy(test::GameAssets(), copy.path(), fs::copy_options::recursive);
        const fs::path catalogue = copy / "config" / "endless_pieces.json";
        fs::remove(catalogue);
        if (fifo) {
            ASSERT_EQ(::mkfifo(catalogue.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", catalogue);
        }
        engine::AssetLibrary assets(copy.path());
        try {
            EndlessLevel::Make(EndlessLevel::kFirstLevel, assets);
            ADD_FAILURE() << "a level was made without its catalogue";
        } catch (const engine::LoadError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("config/endless_pieces.json"), std::string::npos) << message;
            EXPECT_NE(message.find("it is not a regular file"), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace game

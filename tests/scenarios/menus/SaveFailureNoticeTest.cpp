// While saving fails, the player sees it: a strip along the top of the screen says that
// progress can't be saved, and goes once a save succeeds again.
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/GameFont.hpp"
#include "app/HeadlessGame.hpp"
#include "app/Screenshot.hpp"
#include "engine/core/MemoryLog.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/support/BuildPaths.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Looks at the drawn settings screen before, during and after a spell in which the store can't
// write. Each setting tapped makes the game save, and the test then compares the store's own
// report with a pixel of the picture, so both the error state and its drawing are covered. The
// store lives in the fixture's temp folder, where the test can block and free it from outside.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

class SaveFailureNotice : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }

    // Whether the top-left corner of the game's picture is the notice's red.
    bool NoticeShows(app::GameSession& session) {
        const fs::path file = folder_ / "frame.png";
        EXPECT_EQ(
            app::WriteScreenshot(session, file.string(), kWidth, kHeight, app::GameFontFile()), "");
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(file.c_str()),
                                                                         SDL_FreeSurface);
        if (!picture) return false;
        Uint8 r = 0, g = 0, b = 0;
        SDL_LockSurface(picture.get());
        // Samples the pixel four rows down and four columns in. The row step is the pitch, since a
        // row may be padded beyond its pixels.
        const Uint8* pixel = static_cast<const Uint8*>(picture->pixels) + 4 * picture->pitch +
                             4 * picture->format->BytesPerPixel;
        // Starts at zero because a three-byte pixel fills only part of the value.
        Uint32 value = 0;
        std::memcpy(&value, pixel, picture->format->BytesPerPixel);
        SDL_GetRGB(value, picture->format, &r, &g, &b);
        SDL_UnlockSurface(picture.get());
        return r > 120 && g < 80 && b < 80;
    }

    test::TempFolder folder_;
    engine::MemoryLog log_;
};

TEST_F(SaveFailureNotice, ShowsWhileSavingFailsAndGoesWhenASaveSucceeds) {
    app::SessionSettings settings;
    settings.assetDir = LEAPLING_ASSET_DIR;
    settings.storeDir = folder_ / "store";
    app::HeadlessGame game(settings, log_);
    ASSERT_TRUE(game.Start(game::scenes::kSettings));
    EXPECT_FALSE(NoticeShows(game.session()));

    // A directory under the temporary file's name can't be opened for writing, whatever rights the
    // test runs with.
    fs::create_directories(folder_ / "store" / "store.json.tmp");  // no save can be written
    game.session().input().Tap("MusicOff");
    game.Frame(1.0f / 60.0f);
    EXPECT_NE(game.session().store().SaveProblem(), "");
    EXPECT_TRUE(NoticeShows(game.session()));

    // The directory is still empty, so a plain remove is enough. The tap below then causes the
    // save that clears the problem.
    fs::remove(folder_ / "store" / "store.json.tmp");
    game.session().input().Tap("MusicOn");
    game.Frame(1.0f / 60.0f);
    EXPECT_EQ(game.session().store().SaveProblem(), "");
    EXPECT_FALSE(NoticeShows(game.session()));
}

}  // namespace

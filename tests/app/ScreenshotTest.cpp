// Drawing a scene with SDL's software renderer, no window needed, and writing it as a PNG
// that shows the scene: its background, its ground tiles and its interface.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/GameFont.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/render/Painter.hpp"
#include "engine/runtime/SceneRenderer.hpp"
#include "tests/engine/support/EngineHarness.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using test::EngineHarness;

// The game's font, from Debian's fonts-dosis, which the set-up installs.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
}

void ExpectNearColour(Rgb actual, Rgb expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 12) << what;
    EXPECT_NEAR(actual.g, expected.g, 12) << what;
    EXPECT_NEAR(actual.b, expected.b, 12) << what;
}

class Screenshot : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }

    // Draws the scene as a picture file, and reads that file back.
    Surface DrawToFile(const engine::Scene& scene, const std::filesystem::path& file) {
        Surface target(
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
        {
            engine::Painter painter(renderer, log, app::GameFontFile());
            engine::SceneRenderer(painter, input).Draw(scene, kWidth, kHeight);
            painter.Present();
        }
        SDL_DestroyRenderer(renderer);
        EXPECT_EQ(IMG_SavePNG(target.get(), file.c_str()), 0) << IMG_GetError();
        Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        if (!loaded) return loaded;
        return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                       SDL_FreeSurface);
    }

    engine::MemoryLog log;
    engine::Input input;
    test::TempFolder folder;
};

TEST_F(Screenshot, APictureOfTheWorldShowsSkyGroundAndInterface) {
    EngineHarness h;
    ASSERT_TRUE(h.Load(test::kWorld));
    h.Frames(30);
    Surface picture = DrawToFile(h.scene(), folder.path() / "world.png");
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, kWidth);
    EXPECT_EQ(picture->h, kHeight);
    std::set<Uint32> colours;
    SDL_LockSurface(picture.get());
    for (int y = 0; y < kHeight; y += 3) {
        for (int x = 0; x < kWidth; x += 3) {
            const Rgb c = PixelAt(picture.get(), x, y);
            colours.insert(static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b));
        }
    }
    // The camera shows 8 units, 22.5 pixels each, around (10, 4): the grass row is at the
    // bottom, the sky above it, the ping button at the bottom left.
    ExpectNearColour(PixelAt(picture.get(), 160, 20), {0x88, 0xcc, 0xee}, "sky");
    ExpectNearColour(PixelAt(picture.get(), 171, 169), {0x66, 0xbb, 0x44}, "grass");
    const Rgb button = PixelAt(picture.get(), 15, 160);
    EXPECT_GT(button.r, 0xb0) << "the ping button is pink over the sky";
    EXPECT_LT(button.g, 0xa0) << "the ping button is pink over the sky";
    SDL_UnlockSurface(picture.get());
    EXPECT_GT(colours.size(), 5u);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "cannot be read"));
}

// Tiled lists tilesets by first tile number, but the file need not: a tile is drawn from
// the tileset the loader put it in, the one with the highest first number not above it.
TEST_F(Screenshot, ATileIsDrawnFromItsOwnTilesetHoweverTheMapListsThem) {
    folder.CopyFixtures(test::FixtureDir());
    nlohmann::json map = folder.ReadJson("scenes/world.tmj");
    map["tilesets"] = {{{"firstgid", 3}, {"source", "../tiles/frames.tsj"}},
                       {{"firstgid", 1}, {"source", "../tiles/blocks.tsj"}}};
    for (auto& gid : map["layers"][0]["data"]) {
        if (gid == 1) gid = 3;  // the grass becomes the first frame: blue
    }
    folder.Write("scenes/world.tmj", map.dump(1));
    EngineHarness h(folder.path());
    ASSERT_TRUE(h.Load(test::kWorld)) << h.engine->lastLoadError();
    Surface picture = DrawToFile(h.scene(), folder.path() / "world.png");
    ASSERT_TRUE(picture) << IMG_GetError();
    SDL_LockSurface(picture.get());
    ExpectNearColour(PixelAt(picture.get(), 171, 169), {0x00, 0x70, 0xc0}, "the blue frame");
    SDL_UnlockSurface(picture.get());
}

TEST_F(Screenshot, AMessageScreenIsDrawnWhenThereIsNoScene) {
    Surface target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888),
                   SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    {
        engine::Painter painter(renderer, log, app::GameFontFile());
        engine::SceneRenderer(painter, input)
            .DrawMessage("scene 3 cannot be loaded", kWidth, kHeight);
        painter.Present();
    }
    SDL_DestroyRenderer(renderer);
    std::set<Uint32> colours;
    SDL_LockSurface(target.get());
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = PixelAt(target.get(), x, y);
            colours.insert(static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b));
        }
    }
    SDL_UnlockSurface(target.get());
    EXPECT_GT(colours.size(), 2u) << "the message's letters show on the plain screen";
}

}  // namespace

// A picture drawn whole lets go of its decoded pixels once it is scaled: it must go on
// drawing at the size it was scaled to, at any other size asked later, and as a texture.
// A tint kept for some frames is made into a picture of its own: the screen must look the
// same before and after, and a fading tint must show at every step.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/MemoryLog.hpp"
#include "engine/render/Painter.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

constexpr int kScreen = 64;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class PainterPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        SaveImage();
        renderer = SDL_CreateSoftwareRenderer(screen.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        painter = std::make_unique<engine::Painter>(renderer, log, "", SDL_PIXELFORMAT_ARGB8888);
    }
    // An opaque red 8 × 8 image.
    void SaveImage() {
        Surface image(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888),
                      SDL_FreeSurface);
        ASSERT_TRUE(image);
        SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, 200, 30, 40, 255));
        ASSERT_EQ(IMG_SavePNG(image.get(), file.c_str()), 0) << IMG_GetError();
    }
    void TearDown() override {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
    }

    // Draws the picture filling `to` on a black screen, `frames` times.
    void DrawPicture(const SDL_Rect& to, int frames = 1, engine::Color tint = {}) {
        for (int i = 0; i < frames; ++i) {
            painter->BeginFrame(kScreen, kScreen);
            painter->Clear({0, 0, 0, 255});
            painter->Picture(file.string(), to, tint);
            painter->Present();
        }
    }
    Uint8 RedAt(int x, int y) const {
        Uint32 pixel = 0;
        SDL_memcpy(&pixel, static_cast<Uint8*>(screen->pixels) + y * screen->pitch + x * 4, 4);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, screen->format, &r, &g, &b);
        return r;
    }

    test::TempFolder folder;
    std::filesystem::path file = folder.path() / "red.png";
    Surface screen{
        SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface};
    SDL_Renderer* renderer = nullptr;
    engine::MemoryLog log;
    std::unique_ptr<engine::Painter> painter;
};

TEST_F(PainterPictures, AWholePictureDrawsAtEverySizeAskedAfterItWasScaled) {
    struct Case {
        const char* what;
        SDL_Rect to;
        int frames;
        SDL_Point inside, outside;
    };
    const Case cases[] = {
        {"the first size", {0, 0, 16, 16}, 1, {8, 8}, {24, 24}},
        {"the same size, many frames on", {0, 0, 16, 16}, 200, {8, 8}, {24, 24}},
        {"a second size", {0, 0, 32, 32}, 1, {24, 24}, {40, 40}},
        {"a third size, elsewhere", {32, 32, 24, 24}, 3, {44, 44}, {8, 8}},
        {"the first size again", {0, 0, 16, 16}, 1, {8, 8}, {24, 24}},
    };
    for (const Case& c : cases) {
        DrawPicture(c.to, c.frames);
        EXPECT_GT(RedAt(c.inside.x, c.inside.y), 150) << c.what;
        EXPECT_LT(RedAt(c.outside.x, c.outside.y), 20) << c.what;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PainterPictures, AScaledWholePictureStillGivesItsTextureAndSize) {
    DrawPicture({0, 0, 16, 16});
    EXPECT_NE(painter->Texture(file.string()), nullptr);
    EXPECT_EQ(painter->ImageSize(file.string()).x, 8.0f);
    EXPECT_TRUE(painter->IsOpaque(file.string()));
    EXPECT_TRUE(log.lines.empty());
}

// Read before the first frame, a whole picture is scaled to the size it will be drawn at (or,
// with no size to draw at, kept decoded): that frame needs its file no more.
TEST_F(PainterPictures, APreloadedWholePictureNeedsItsFileNoMore) {
    struct Case {
        const char* what;
        SDL_Point drawnAt;
    };
    const Case cases[] = {{"scaled as it was read", {16, 16}}, {"no size known yet", {0, 0}}};
    for (const Case& c : cases) {
        SaveImage();
        painter = std::make_unique<engine::Painter>(renderer, log, "", SDL_PIXELFORMAT_ARGB8888);
        engine::Vec2 asked;
        painter->Preload({file.string()}, {{file.string(), [&asked, c](engine::Vec2 size) {
                                                asked = size;
                                                return c.drawnAt;
                                            }}});
        EXPECT_EQ(asked.x, 8.0f) << c.what;
        std::filesystem::remove(file);
        // Asked before drawing, as a frame asks whether its sky hides what is behind it.
        EXPECT_TRUE(painter->IsOpaque(file.string())) << c.what;
        DrawPicture({0, 0, 16, 16});
        EXPECT_GT(RedAt(8, 8), 150) << c.what;
        EXPECT_LT(RedAt(24, 24), 20) << c.what;
        EXPECT_EQ(painter->ImageSize(file.string()).x, 8.0f) << c.what;
        EXPECT_TRUE(log.lines.empty()) << c.what;
    }
}

// The next scene shows the same backdrop at the same size: it is not read again (its file
// is gone here), only asked for its size, and the picture drawn is the one scaled before.
TEST_F(PainterPictures, AWholePictureScaledAlreadyIsNotReadAgain) {
    int asked = 0;
    const auto sixteen = [&asked](engine::Vec2) {
        ++asked;
        return SDL_Point{16, 16};
    };
    painter->Preload({file.string()}, {{file.string(), sixteen}});
    DrawPicture({0, 0, 16, 16});
    std::filesystem::remove(file);
    painter->Preload({file.string()}, {{file.string(), sixteen}});
    EXPECT_EQ(asked, 2) << "once when read, once whether scaled already";
    DrawPicture({0, 0, 16, 16});
    EXPECT_GT(RedAt(8, 8), 150);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PainterPictures, ATintLooksTheSameBeforeAndAfterItIsMadeIntoThePicture) {
    const engine::Color tints[] = {{255, 255, 255, 128}, {128, 128, 128, 255}, {90, 255, 0, 200}};
    for (const engine::Color tint : tints) {
        const int red = 200 * tint.r / 255 * tint.a / 255;
        for (int frame = 0; frame < 20; ++frame) {
            DrawPicture({0, 0, 16, 16}, 1, tint);
            EXPECT_NEAR(RedAt(8, 8), red, 2) << "frame " << frame << ", red tint " << int(tint.r);
            EXPECT_LT(RedAt(24, 24), 20);
        }
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PainterPictures, AFadingTintShowsAtEveryStep) {
    for (int alpha = 255; alpha >= 0; alpha -= 5) {
        DrawPicture({0, 0, 16, 16}, 1, {255, 255, 255, static_cast<Uint8>(alpha)});
        EXPECT_NEAR(RedAt(8, 8), 200 * alpha / 255, 2) << "alpha " << alpha;
    }
}

TEST_F(PainterPictures, ATranslucentRoundedPanelLooksTheSameInEveryFrame) {
    for (int frame = 0; frame < 20; ++frame) {
        painter->BeginFrame(kScreen, kScreen);
        painter->Clear({0, 0, 0, 255});
        painter->FillRoundedRect(0, 0, 48, 32, 12, {200, 30, 40, 128});
        painter->Present();
        EXPECT_NEAR(RedAt(24, 16), 100, 2) << "the middle, frame " << frame;
        EXPECT_LT(RedAt(0, 0), 20) << "the rounded corner, frame " << frame;
        EXPECT_NEAR(RedAt(24, 1), 100, 2) << "the top edge, frame " << frame;
    }
}

}  // namespace

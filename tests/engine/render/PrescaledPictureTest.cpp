// Pictures scaled once and copied 1:1: which rows are skipped, copied or blended, and that a
// copy lands where it was asked, clipped to the screen, looking like the stretched image.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PrescaledPicture.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using engine::PrescaledPicture;
using Band = PrescaledPicture::Band;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface MakeSurface(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
}

void Put(SDL_Surface* surface, int x, int y, Uint32 argb) {
    std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, &argb, 4);
}

Uint32 At(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    return pixel & 0x00ffffffu;
}

// A picture 4 pixels wide described row by row: 'c' clear, 'o' opaque, 'h' half-clear.
Surface FromRows(const std::vector<std::string>& rows) {
    Surface surface = MakeSurface(4, static_cast<int>(rows.size()));
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < 4; ++x) {
            const char kind = rows[y][x];
            Put(surface.get(), x, y,
                kind == 'o'   ? 0xff102030u
                : kind == 'h' ? 0x80102030u
                              : 0x00000000u);
        }
    }
    return surface;
}

struct BandCase {
    std::string name;
    std::vector<std::string> rows;
    std::vector<Band> bands;
};

const BandCase kBandCases[] = {
    {"AllOpaqueIsOneCopiedBand", {"oooo", "oooo", "oooo"}, {{0, 3, true}}},
    {"ClearRowsAreLeftOut", {"cccc", "oooo", "cccc"}, {{1, 2, true}}},
    {"AllClearHasNoBand", {"cccc", "cccc"}, {}},
    {"HalfClearPixelsMakeARowBlended",
     {"oooo", "ooho", "oooo"},
     {{0, 1, true}, {1, 2, false}, {2, 3, true}}},
    {"RowsWithSomeClearPixelsAreBlended",
     {"cccc", "cooc", "occo", "oooo", "oooo"},
     {{1, 3, false}, {3, 5, true}}},
};

class RowBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(RowBands, SortsRowsIntoSkippedCopiedAndBlended) {
    const Surface surface = FromRows(GetParam().rows);
    EXPECT_EQ(PrescaledPicture::RowBands(*surface), GetParam().bands);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowBands, ::testing::ValuesIn(kBandCases), test::CaseName{});

TEST(RowBandsOfAnImageWithoutAlpha, IsOneOpaqueBand) {
    const Surface surface = MakeSurface(3, 5, SDL_PIXELFORMAT_RGB888);
    EXPECT_EQ(PrescaledPicture::RowBands(*surface), (std::vector<Band>{{0, 5, true}}));
}

// A 2×2 picture, red left and blue right, drawn on an 8×4 green screen.
class PrescaledDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_FillRect(source.get(), nullptr, 0xffff0000u);
        const SDL_Rect right{1, 0, 1, 2};
        SDL_FillRect(source.get(), &right, 0xff0000ffu);
        SDL_FillRect(screen.get(), nullptr, 0xff00ff00u);
    }
    void TearDown() override { SDL_DestroyRenderer(renderer); }

    void Draw(int width, int height, SDL_Point at, engine::Color tint = {}) {
        auto picture = PrescaledPicture::Make(renderer, *source, width, height);
        ASSERT_TRUE(picture);
        picture->Draw(renderer, at, {0, 0, screen->w, screen->h}, tint);
        SDL_RenderPresent(renderer);
    }

    Surface source = MakeSurface(2, 2);
    Surface screen = MakeSurface(8, 4, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
};

TEST_F(PrescaledDraw, AScaledCopyCoversExactlyItsRectangle) {
    Draw(4, 2, {2, 1});
    EXPECT_EQ(At(screen.get(), 1, 1), 0x00ff00u) << "left of the copy";
    EXPECT_EQ(At(screen.get(), 2, 1), 0xff0000u) << "the left edge stays red";
    EXPECT_EQ(At(screen.get(), 5, 2), 0x0000ffu) << "the right edge stays blue";
    EXPECT_EQ(At(screen.get(), 6, 2), 0x00ff00u) << "right of the copy";
    EXPECT_EQ(At(screen.get(), 3, 3), 0x00ff00u) << "below the copy";
    const Uint32 middle = At(screen.get(), 3, 1);
    EXPECT_GT(middle & 0xffu, 0u) << "linear filtering blends red into blue between them";
    EXPECT_GT(middle >> 16, 0u);
}

TEST_F(PrescaledDraw, ACopyPartlyOffScreenDrawsOnlyItsShownPart) {
    Draw(6, 6, {-3, -2});
    EXPECT_EQ(At(screen.get(), 2, 0), 0x0000ffu) << "the copy's right edge shows at the left";
    EXPECT_EQ(At(screen.get(), 2, 3), 0x0000ffu);
    EXPECT_EQ(At(screen.get(), 3, 0), 0x00ff00u) << "past the copy the screen is untouched";
}

TEST_F(PrescaledDraw, ATintDarkensTheCopy) {
    Draw(2, 2, {0, 0}, {128, 128, 128, 255});
    EXPECT_NEAR(static_cast<int>(At(screen.get(), 0, 0) >> 16), 128, 1);
}

TEST_F(PrescaledDraw, ATranslucentTintBlendsEvenOpaqueRows) {
    Draw(2, 2, {0, 0}, {255, 255, 255, 128});
    const Uint32 pixel = At(screen.get(), 0, 0);
    EXPECT_NEAR(static_cast<int>(pixel >> 16), 128, 2) << "half the red";
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xffu), 127, 2) << "half the green below";
}

}  // namespace

// Pictures scaled once and copied 1:1: which cells are skipped, copied or blended, and that a
// copy lands where it was asked, clipped to the screen, looking like the stretched image.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/PrescaledPicture.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using engine::PrescaledPicture;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Both formats used here take 32 bits a pixel, which is why `Put` and `At` can step 4 bytes from
// pixel to pixel.
Surface MakeSurface(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
}

// Rows are found by `pitch`, since a row may be longer in memory than its pixels. The value is
// stored as it stands, so it means ARGB only on an ARGB8888 surface.
void Put(SDL_Surface* surface, int x, int y, Uint32 argb) {
    std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, &argb, 4);
}

// The top byte is dropped, so that alpha, or the unused byte of an RGB888 screen, plays no part in
// a comparison.
Uint32 At(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    return pixel & 0x00ffffffu;
}

// A picture 4 pixels wide described row by row: 'c' clear, 'o' opaque, 'h' half-clear,
// 'q' a quarter opaque.
Surface FromRows(const std::vector<std::string>& rows) {
    Surface surface = MakeSurface(4, static_cast<int>(rows.size()));
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < 4; ++x) {
            const char kind = rows[y][x];
            Put(surface.get(), x, y,
                kind == 'o'   ? 0xff102030u
                : kind == 'h' ? 0x80102030u
                : kind == 'q' ? 0x40102030u
                              : 0x00000000u);
        }
    }
    return surface;
}

using Piece = PrescaledPicture::Piece;
constexpr int kOpaque = 255;
constexpr int kMixed = PrescaledPicture::kMixed;

// `cell` is the side of the square cells in pixels. A piece reads x, y, width, height, then true
// for copied or false for blended.
struct PieceCase {
    std::string name;
    int cell;
    std::vector<std::string> rows;
    std::vector<Piece> pieces;
};

const PieceCase kPieceCases[] = {
    {"AllOpaqueIsOneCopiedPiece", 1, {"oooo", "oooo", "oooo"}, {{0, 0, 4, 3, kOpaque}}},
    {"ClearCellsAreLeftOut",
     1,
     {"cccc", "coco", "cccc"},
     {{1, 1, 1, 1, kOpaque}, {3, 1, 1, 1, kOpaque}}},
    {"AllClearHasNoPiece", 2, {"cccc", "cccc"}, {}},
    {"HalfClearCellsAreBlendedAtTheirAlpha",
     1,
     {"oooo", "ohho", "oooo"},
     {{0, 1, 1, 1, kOpaque},
      {1, 1, 2, 1, 128},
      {0, 0, 4, 1, kOpaque},
      {3, 1, 1, 1, kOpaque},
      {0, 2, 4, 1, kOpaque}}},
    {"LikeRunsJoinDownward", 1, {"ccoo", "ccoo", "ccoo"}, {{2, 0, 2, 3, kOpaque}}},
    {"ACellWithSomeClearPixelsIsBlended",
     2,
     {"cccc", "cooc", "oooo", "oooo"},
     {{0, 0, 4, 2, kMixed}, {0, 2, 4, 2, kOpaque}}},
    {"CellsOfOneTranslucentAlphaJoin", 2, {"hhhh", "hhhh"}, {{0, 0, 4, 2, 128}}},
    {"CellsOfTwoAlphasAreTwoPieces", 2, {"hhqq", "hhqq"}, {{0, 0, 2, 2, 128}, {2, 0, 2, 2, 64}}},
    {"ACellOfTwoTranslucentAlphasIsBlendedPixelByPixel",
     2,
     {"hqoo", "hhoo"},
     {{0, 0, 2, 2, kMixed}, {2, 0, 2, 2, kOpaque}}},
    {"CellsAtTheEdgesAreCutToThePicture",
     3,
     {"oooo", "oooo", "oooo", "oooo"},
     {{0, 0, 4, 4, kOpaque}}},
};

class Pieces : public ::testing::TestWithParam<PieceCase> {};

// The order of the pieces does not matter; what they cover does.
TEST_P(Pieces, SkipTransparentCellsAndCopyOpaqueOnes) {
    const Surface surface = FromRows(GetParam().rows);
    std::vector<Piece> pieces = PrescaledPicture::Pieces(*surface, GetParam().cell);
    std::vector<Piece> expected = GetParam().pieces;
    // Pieces that do not overlap differ in their top left corner, so this order is definite. Width
    // and the copied flag are left to the comparison of the sorted lists.
    const auto order = [](const Piece& a, const Piece& b) {
        return std::tie(a.y, a.x, a.h) < std::tie(b.y, b.x, b.h);
    };
    std::sort(pieces.begin(), pieces.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    EXPECT_EQ(pieces, expected);
}

INSTANTIATE_TEST_SUITE_P(Cells, Pieces, ::testing::ValuesIn(kPieceCases), test::CaseName{});

TEST(PiecesOfAnImageWithoutAlpha, IsOneOpaquePiece) {
    const Surface surface = MakeSurface(3, 5, SDL_PIXELFORMAT_RGB888);
    EXPECT_EQ(PrescaledPicture::Pieces(*surface, 2), (std::vector<Piece>{{0, 0, 3, 5, kOpaque}}));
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
    // The renderer draws into the pixels of `screen`, so it goes here, before the fixture's
    // members free the surfaces.
    void TearDown() override { SDL_DestroyRenderer(renderer); }

    void Draw(int width, int height, SDL_Point at, engine::Color tint = {}, bool flipX = false,
              SDL_Rect from = {0, 0, 2, 2}) {
        auto picture = PrescaledPicture::Make(renderer, *source, from, width, height, flipX,
                                              SDL_PIXELFORMAT_RGB888);
        ASSERT_TRUE(picture);
        engine::DrawList list;
        list.Begin(screen->w, screen->h);
        picture->Draw(list, at, tint);
        list.Draw(renderer);
        SDL_RenderPresent(renderer);
    }

    Surface source = MakeSurface(2, 2);
    Surface screen = MakeSurface(8, 4, SDL_PIXELFORMAT_RGB888);
    // Members are initialised in order of declaration, so `screen` must stay above `renderer`.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
};

TEST_F(PrescaledDraw, AScaledCopyCoversExactlyItsRectangle) {
    // A 4×2 copy at (2, 1) covers columns 2 to 5 and rows 1 to 2; the checks look just inside and
    // just outside these edges.
    Draw(4, 2, {2, 1});
    EXPECT_EQ(At(screen.get(), 1, 1), 0x00ff00u) << "left of the copy";
    EXPECT_EQ(At(screen.get(), 2, 1), 0xff0000u) << "the left edge stays red";
    EXPECT_EQ(At(screen.get(), 5, 2), 0x0000ffu) << "the right edge stays blue";
    EXPECT_EQ(At(screen.get(), 6, 2), 0x00ff00u) << "right of the copy";
    EXPECT_EQ(At(screen.get(), 3, 3), 0x00ff00u) << "below the copy";
    // Column 3 is the second of the copy's four. Taking the nearest source pixel would leave it
    // pure red, so some blue here shows the filtering.
    const Uint32 middle = At(screen.get(), 3, 1);
    EXPECT_GT(middle & 0xffu, 0u) << "linear filtering blends red into blue between them";
    EXPECT_GT(middle >> 16, 0u);
}

TEST_F(PrescaledDraw, ACopyPartlyOffScreenDrawsOnlyItsShownPart) {
    // A 6×6 copy at (-3, -2) spans columns -3 to 2 and rows -2 to 3. On screen that leaves columns
    // 0 to 2, and column 2 is the copy's last, blue one.
    Draw(6, 6, {-3, -2});
    EXPECT_EQ(At(screen.get(), 2, 0), 0x0000ffu) << "the copy's right edge shows at the left";
    EXPECT_EQ(At(screen.get(), 2, 3), 0x0000ffu);
    EXPECT_EQ(At(screen.get(), 3, 0), 0x00ff00u) << "past the copy the screen is untouched";
}

TEST_F(PrescaledDraw, AMirroredCopySwapsLeftAndRight) {
    Draw(2, 2, {0, 0}, {}, true);
    EXPECT_EQ(At(screen.get(), 0, 0), 0x0000ffu);
    EXPECT_EQ(At(screen.get(), 1, 1), 0xff0000u);
}

TEST_F(PrescaledDraw, AFrameCopiesOnlyItsPartOfTheImage) {
    Draw(2, 2, {0, 0}, {}, false, {1, 0, 1, 2});
    EXPECT_EQ(At(screen.get(), 0, 0), 0x0000ffu) << "the blue half stretched over both";
    EXPECT_EQ(At(screen.get(), 1, 1), 0x0000ffu);
    EXPECT_EQ(At(screen.get(), 2, 0), 0x00ff00u);
}

TEST_F(PrescaledDraw, ATintDarkensTheCopy) {
    Draw(2, 2, {0, 0}, {128, 128, 128, 255});
    // Full red times the tint is 255 * 128 / 255 = 128, give or take a rounding step.
    EXPECT_NEAR(static_cast<int>(At(screen.get(), 0, 0) >> 16), 128, 1);
}

TEST_F(PrescaledDraw, ATranslucentTintBlendsEvenOpaqueRows) {
    // The source has no clear pixel, so it would normally be copied without blending. Alpha 128
    // must force a blend: red 255 * 128 / 255 = 128, over green 255 * 127 / 255 = 127.
    Draw(2, 2, {0, 0}, {255, 255, 255, 128});
    const Uint32 pixel = At(screen.get(), 0, 0);
    EXPECT_NEAR(static_cast<int>(pixel >> 16), 128, 2) << "half the red";
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xffu), 127, 2) << "half the green below";
}

}  // namespace

namespace {

// A 2×2 picture scaled to 6×4 and drawn at (1, 0) on an 8×4 green screen, made with
// `baked` and drawn with `drawn` as tints, its cells of one alpha kept in `cellsFormat`:
// the screen's pixels.
std::vector<Uint32> DrawnScreen(SDL_Surface& source, engine::Color baked = {},
                                engine::Color drawn = {},
                                Uint32 cellsFormat = SDL_PIXELFORMAT_RGB888) {
    Surface screen = MakeSurface(8, 4, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(screen.get(), nullptr, 0xff00ff00u);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
    {
        auto picture =
            PrescaledPicture::Make(renderer, source, {0, 0, 2, 2}, 6, 4, false, cellsFormat, baked);
        EXPECT_TRUE(picture);
        engine::DrawList list;
        list.Begin(screen->w, screen->h);
        if (picture) picture->Draw(list, {1, 0}, drawn);
        list.Draw(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    std::vector<Uint32> pixels;
    for (int y = 0; y < screen->h; ++y) {
        for (int x = 0; x < screen->w; ++x) pixels.push_back(At(screen.get(), x, y));
    }
    return pixels;
}

// Opaque red and blue above, half-clear yellow and clear below.
Surface MixedPicture() {
    Surface argb = MakeSurface(2, 2);
    Put(argb.get(), 0, 0, 0xffff0000u);
    Put(argb.get(), 1, 0, 0xff0000ffu);
    Put(argb.get(), 0, 1, 0x80ffff00u);
    Put(argb.get(), 1, 1, 0x00000000u);
    return argb;
}

// The largest difference in a channel between two screens.
int LargestDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        for (const int shift : {0, 8, 16}) {
            const int one = static_cast<int>((a[i] >> shift) & 0xffu);
            const int other = static_cast<int>((b[i] >> shift) & 0xffu);
            largest = std::max(largest, std::abs(one - other));
        }
    }
    return largest;
}

}  // namespace

// Decoded images are scaled in the channel order they were read in: every order of a
// picture with opaque and half-clear pixels must draw the same screen.
TEST(PrescaledPictureFormats, EveryChannelOrderDrawsTheSameScreen) {
    Surface argb = MixedPicture();
    const std::vector<Uint32> expected = DrawnScreen(*argb);
    for (const Uint32 format :
         {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888}) {
        Surface source(SDL_ConvertSurfaceFormat(argb.get(), format, 0), SDL_FreeSurface);
        ASSERT_TRUE(source);
        EXPECT_EQ(DrawnScreen(*source), expected) << SDL_GetPixelFormatName(format);
    }
}

// A tint made into the picture draws what the same tint given to the copy draws, up to
// SDL's rounding, whether the picture's pixels mix alphas or share one, in every order of
// the channels, and whether the cells of one alpha are kept with an alpha channel or not.
TEST(PrescaledPictureTints, ABakedTintDrawsLikeATintedCopy) {
    Surface opaque = MakeSurface(2, 2);
    SDL_FillRect(opaque.get(), nullptr, 0xffc08040u);
    Surface mixed = MixedPicture();
    const engine::Color tints[] = {
        {128, 128, 128, 255}, {255, 255, 255, 128}, {255, 128, 64, 200}, {255, 255, 255, 0}};
    for (SDL_Surface* argb : {opaque.get(), mixed.get()}) {
        for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
            Surface source(SDL_ConvertSurfaceFormat(argb, format, 0), SDL_FreeSurface);
            ASSERT_TRUE(source);
            for (const engine::Color tint : tints) {
                for (const Uint32 cells : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
                    EXPECT_LE(LargestDifference(DrawnScreen(*source, tint, {}, cells),
                                                DrawnScreen(*source, {}, tint, cells)),
                              2)
                        << SDL_GetPixelFormatName(format) << " cells "
                        << SDL_GetPixelFormatName(cells) << " tint " << int(tint.r) << ","
                        << int(tint.g) << "," << int(tint.b) << "," << int(tint.a);
                }
            }
        }
    }
}

namespace {

// The screen a picture drawn 1:1 at (0, 0) leaves on grey: through a prescaled picture, or
// blended straight onto it.
std::vector<Uint32> OnGrey(SDL_Surface& picture, bool prescaled) {
    Surface screen = MakeSurface(picture.w, picture.h, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(screen.get(), nullptr, 0x808080u);
    if (prescaled) {
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
        auto drawn = PrescaledPicture::Make(renderer, picture, {0, 0, picture.w, picture.h},
                                            picture.w, picture.h, false, SDL_PIXELFORMAT_RGB888);
        EXPECT_TRUE(drawn);
        engine::DrawList list;
        list.Begin(screen->w, screen->h);
        if (drawn) drawn->Draw(list, {0, 0}, {});
        list.Draw(renderer);
        SDL_RenderPresent(renderer);
        drawn.reset();
        SDL_DestroyRenderer(renderer);
    } else {
        SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(&picture, nullptr, screen.get(), nullptr);
    }
    std::vector<Uint32> pixels;
    for (int y = 0; y < screen->h; ++y) {
        for (int x = 0; x < screen->w; ++x) pixels.push_back(At(screen.get(), x, y));
    }
    return pixels;
}

}  // namespace

// Pieces far apart, of other heights and kinds (opaque, of one alpha, of mixed alphas), are
// packed together in their parts' textures: each must still land where it was in the picture.
TEST(PrescaledPicturePacking, PiecesFarApartLandWhereTheyWere) {
    Surface picture = MakeSurface(96, 64);
    SDL_FillRect(picture.get(), nullptr, 0x00000000u);
    const struct {
        SDL_Rect cells;
        Uint32 argb;
    } pieces[] = {{{0, 0, 16, 16}, 0xffff0000u},
                  {{80, 48, 16, 16}, 0x800000ffu},
                  {{16, 16, 16, 48}, 0xff00ff00u},
                  {{64, 0, 32, 16}, 0xffffff00u},
                  {{48, 32, 16, 16}, 0x80ff00ffu}};
    for (const auto& piece : pieces) SDL_FillRect(picture.get(), &piece.cells, piece.argb);
    for (int x = 32; x < 48; ++x) {
        for (int y = 0; y < 16; ++y) Put(picture.get(), x, y, Uint32(x * 12) << 24 | 0x00ffffu);
    }
    EXPECT_LE(LargestDifference(OnGrey(*picture, true), OnGrey(*picture, false)), 2);
}

// A cell whose pixels mix alphas is blended pixel by pixel: its clear rows and columns are
// left out of the copy, and the picture still lands where it was.
TEST(PrescaledPictureMixedCells, AreBlendedOnlyWithinTheirPixelsThatAreNotClear) {
    Surface picture = MakeSurface(32, 16);
    SDL_FillRect(picture.get(), nullptr, 0x00000000u);
    // Two translucent spots in two cells side by side: one run of mixed cells, its box
    // from (5, 3) to (22, 12).
    const SDL_Rect spots[] = {{5, 3, 4, 2}, {20, 9, 2, 3}};
    for (const SDL_Rect& spot : spots) SDL_FillRect(picture.get(), &spot, 0x80ff0000u);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    auto drawn = PrescaledPicture::Make(renderer, *picture, {0, 0, 32, 16}, 32, 16, false,
                                        SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(drawn);
    engine::DrawList list;
    list.Begin(40, 20);
    drawn->Draw(list, {2, 1}, {});
    const std::vector<engine::DrawList::Op> ops = list.Visible();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].to.x, 7);
    EXPECT_EQ(ops[0].to.y, 4);
    EXPECT_EQ(ops[0].to.w, 17);
    EXPECT_EQ(ops[0].to.h, 9);
    drawn.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
    EXPECT_LE(LargestDifference(OnGrey(*picture, true), OnGrey(*picture, false)), 2);
}

// A frame's drawing collected and drawn at its end: what a later opaque copy or fill hides
// is left out, cut at the grid's cells, and nothing else changes; a frame like the one
// drawn last is not drawn again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/DrawList.hpp"

namespace {

using engine::DrawList;
using Op = DrawList::Op;

constexpr int kCell = DrawList::kCellPixels;
const engine::Color kWhite{255, 255, 255, 255};

// Stands in for a texture: the list never looks inside one.
SDL_Texture* Named(int n) {
    return reinterpret_cast<SDL_Texture*>(static_cast<std::uintptr_t>(n));
}

std::vector<SDL_Rect> Drawn(const std::vector<Op>& ops, SDL_Texture* texture) {
    std::vector<SDL_Rect> rects;
    for (const Op& op : ops) {
        if (op.texture == texture) rects.push_back(op.to);
    }
    return rects;
}

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

class Occlusion : public ::testing::Test {
  protected:
    void SetUp() override { list.Begin(8 * kCell, 4 * kCell); }
    DrawList list;
};

TEST_F(Occlusion, AnOpaqueCopyHidesWhatLiesWhollyBehindIt) {
    list.Copy(Named(1), {0, 0, 2 * kCell, kCell}, {0, 0, 2 * kCell, kCell}, kWhite, true);
    list.Copy(Named(2), {0, 0, 4 * kCell, 2 * kCell}, {0, 0, 4 * kCell, 2 * kCell}, kWhite, true);
    const std::vector<Op> shown = list.Visible();
    EXPECT_TRUE(Drawn(shown, Named(1)).empty());
    EXPECT_EQ(Drawn(shown, Named(2)).size(), 1u);
}

TEST_F(Occlusion, WhatIsPartlyHiddenIsCutToItsShownCellsWithItsSourceAlongside) {
    // Behind: the whole screen; in front: the right half of its top row of cells.
    list.Copy(Named(1), {10, 20, 8 * kCell, 4 * kCell}, {0, 0, 8 * kCell, 4 * kCell}, kWhite, true);
    list.Copy(Named(2), {0, 0, 4 * kCell, kCell}, {4 * kCell, 0, 4 * kCell, kCell}, kWhite, true);
    std::vector<Op> behind;
    for (const Op& op : list.Visible()) {
        if (op.texture == Named(1)) behind.push_back(op);
    }
    ASSERT_EQ(behind.size(), 2u) << "the top row's left half, and the rows below";
    EXPECT_TRUE((behind[0].to == SDL_Rect{0, 0, 4 * kCell, kCell}));
    EXPECT_TRUE((behind[1].to == SDL_Rect{0, kCell, 8 * kCell, 3 * kCell}));
    for (const Op& op : behind) {
        EXPECT_EQ(op.from.x - op.to.x, 10) << "the source moves with the cut";
        EXPECT_EQ(op.from.y - op.to.y, 20);
        EXPECT_EQ(op.from.w, op.to.w);
        EXPECT_EQ(op.from.h, op.to.h);
    }
}

TEST_F(Occlusion, WhatHidesNothing) {
    const SDL_Rect whole{0, 0, 8 * kCell, 4 * kCell};
    struct Case {
        const char* what;
        bool opaque;
        engine::Color tint;
        SDL_Rect to;
    };
    const Case cases[] = {
        {"a copy with clear pixels", false, kWhite, whole},
        {"an opaque copy drawn translucent", true, {255, 255, 255, 200}, whole},
        {"an opaque copy covering no whole cell", true, kWhite, {1, 1, kCell, kCell}},
    };
    for (const Case& c : cases) {
        list.Begin(whole.w, whole.h);
        list.Copy(Named(1), whole, whole, kWhite, true);
        list.Copy(Named(2), c.to, c.to, c.tint, c.opaque);
        EXPECT_EQ(Drawn(list.Visible(), Named(1)).size(), 1u) << c.what;
        EXPECT_TRUE(Drawn(list.Visible(), Named(1))[0] == whole) << c.what;
    }
}

TEST_F(Occlusion, AnOpaqueFillHidesAndTrianglesAreAlwaysDrawn) {
    list.Fill({0, 0, 8 * kCell, 4 * kCell}, {1, 2, 3, 255});
    const SDL_Vertex corners[3] = {};
    list.Geometry(Named(3), corners, 3, nullptr, 0);
    list.Fill({0, 0, 8 * kCell, 4 * kCell}, {1, 2, 3, 255});
    const std::vector<Op> shown = list.Visible();
    ASSERT_EQ(shown.size(), 2u) << "the first fill is hidden by the second";
    EXPECT_EQ(shown[0].kind, Op::Kind::Geometry);
    EXPECT_EQ(shown[1].kind, Op::Kind::Fill);
    EXPECT_FALSE(shown[1].blend) << "an opaque fill writes without blending";
}

TEST_F(Occlusion, CopiesSideBySideCoverTheCellsTheyShare) {
    const SDL_Rect whole{0, 0, 8 * kCell, 4 * kCell};
    list.Copy(Named(1), whole, whole, kWhite, true);
    // Two tiles meeting in the middle of the screen's cells, off the grid.
    list.Copy(Named(2), {0, 0, 37, 4 * kCell}, {0, 0, 37, 4 * kCell}, kWhite, true);
    list.Copy(Named(2), {0, 0, 8 * kCell - 37, 4 * kCell}, {37, 0, 8 * kCell - 37, 4 * kCell},
              kWhite, true);
    EXPECT_TRUE(Drawn(list.Visible(), Named(1)).empty());
}

TEST_F(Occlusion, CopiesOneAboveTheOtherCoverTheCellsTheyShare) {
    const SDL_Rect whole{0, 0, 8 * kCell, 4 * kCell};
    list.Copy(Named(1), whole, whole, kWhite, true);
    // Three strips meeting inside the screen's rows of cells, off the grid, each cut short
    // of the screen's edges by a few pixels that a fourth copy covers.
    for (const SDL_Rect strip :
         {SDL_Rect{3, 0, 8 * kCell - 3, 21}, SDL_Rect{3, 21, 8 * kCell - 3, 22},
          SDL_Rect{3, 43, 8 * kCell - 3, 4 * kCell - 43}}) {
        list.Copy(Named(2), strip, strip, kWhite, true);
    }
    list.Copy(Named(3), {0, 0, 3, 4 * kCell}, {0, 0, 3, 4 * kCell}, kWhite, true);
    EXPECT_TRUE(Drawn(list.Visible(), Named(1)).empty());
}

TEST_F(Occlusion, WhatCoveredPartOfACellInOneFrameCoversNothingInTheNext) {
    const SDL_Rect whole{0, 0, 8 * kCell, 4 * kCell};
    const SDL_Rect topHalf{0, 0, 8 * kCell, kCell / 2},
        bottomHalf{0, kCell / 2, 8 * kCell, kCell / 2};
    list.Copy(Named(1), whole, whole, kWhite, true);
    list.Copy(Named(2), topHalf, topHalf, kWhite, true);
    ASSERT_EQ(Drawn(list.Visible(), Named(1)).size(), 1u);
    list.Begin(whole.w, whole.h);
    list.Copy(Named(1), whole, whole, kWhite, true);
    list.Copy(Named(2), bottomHalf, bottomHalf, kWhite, true);
    const std::vector<SDL_Rect> behind = Drawn(list.Visible(), Named(1));
    ASSERT_EQ(behind.size(), 1u) << "the top row of cells is only half covered";
    EXPECT_TRUE(behind[0] == whole);
}

// The parts left of what is behind are as few as the hidden cells allow: a run of cells
// reaching down several rows is one part, however the rows between are cut.
TEST_F(Occlusion, APartReachesDownAsFarAsItsColumnsStayUncovered) {
    const SDL_Rect whole{0, 0, 8 * kCell, 4 * kCell};
    list.Copy(Named(1), whole, whole, kWhite, true);
    // A column of hidden cells down the middle, and one more cell in the second row.
    list.Copy(Named(2), {0, 0, kCell, 4 * kCell}, {3 * kCell, 0, kCell, 4 * kCell}, kWhite, true);
    list.Copy(Named(2), {0, 0, kCell, kCell}, {6 * kCell, kCell, kCell, kCell}, kWhite, true);
    std::vector<SDL_Rect> behind = Drawn(list.Visible(), Named(1));
    std::sort(behind.begin(), behind.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    const std::vector<SDL_Rect> expected = {
        {0, 0, 3 * kCell, 4 * kCell},      // left of the hidden column, every row
        {4 * kCell, 0, 4 * kCell, kCell},  // right of it, the first row
        {4 * kCell, kCell, 2 * kCell, kCell}, {4 * kCell, 2 * kCell, 4 * kCell, 2 * kCell},
        {7 * kCell, kCell, kCell, kCell},
    };
    EXPECT_TRUE(std::equal(behind.begin(), behind.end(), expected.begin(), expected.end(),
                           [](const SDL_Rect& a, const SDL_Rect& b) { return a == b; }));
}

TEST_F(Occlusion, AStretchedCopyIsDrawnWholeUnlessWhollyHidden) {
    list.Copy(Named(1), {0, 0, 2, 2}, {0, 0, 8 * kCell, 4 * kCell}, kWhite, true);
    list.Copy(Named(2), {0, 0, 4 * kCell, 4 * kCell}, {0, 0, 4 * kCell, 4 * kCell}, kWhite, true);
    const std::vector<SDL_Rect> behind = Drawn(list.Visible(), Named(1));
    ASSERT_EQ(behind.size(), 1u);
    EXPECT_TRUE((behind[0] == SDL_Rect{0, 0, 8 * kCell, 4 * kCell}));
}

TEST_F(Occlusion, ARectangleReachingTheScreensEdgeCoversTheCutShortCells) {
    list.Begin(8 * kCell + 5, kCell + 3);
    const SDL_Rect whole{0, 0, 8 * kCell + 5, kCell + 3};
    list.Copy(Named(1), whole, whole, kWhite, true);
    list.Copy(Named(2), {0, 0, 40, 40}, {-3, -3, 8 * kCell + 20, kCell + 20}, kWhite, true);
    EXPECT_TRUE(Drawn(list.Visible(), Named(1)).empty());
}

// A phone's screen is more than a hundred cells wide: runs of hidden cells that start,
// end or lie across the 64th and 128th cells leave the right parts behind them.
TEST_F(Occlusion, RunsOfHiddenCellsAnywhereAlongAWideScreen) {
    constexpr int kColumns = 160;
    const SDL_Rect whole{0, 0, kColumns * kCell, 2 * kCell};
    const struct {
        int first, end;  // the hidden columns
    } cases[] = {{0, 64}, {60, 70}, {64, 128}, {63, 129}, {100, kColumns}, {1, kColumns - 1}};
    for (const auto& hidden : cases) {
        list.Begin(whole.w, whole.h);
        list.Copy(Named(1), whole, whole, kWhite, true);
        const SDL_Rect front{hidden.first * kCell, 0, (hidden.end - hidden.first) * kCell, kCell};
        list.Copy(Named(2), front, front, kWhite, true);
        std::vector<SDL_Rect> expected;
        if (hidden.first > 0) expected.push_back({0, 0, hidden.first * kCell, kCell});
        if (hidden.end < kColumns) {
            expected.push_back({hidden.end * kCell, 0, (kColumns - hidden.end) * kCell, kCell});
        }
        expected.push_back({0, kCell, kColumns * kCell, kCell});
        std::vector<SDL_Rect> behind = Drawn(list.Visible(), Named(1));
        const auto order = [](const SDL_Rect& a, const SDL_Rect& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        };
        std::sort(behind.begin(), behind.end(), order);
        EXPECT_TRUE(std::equal(behind.begin(), behind.end(), expected.begin(), expected.end(),
                               [](const SDL_Rect& a, const SDL_Rect& b) { return a == b; }))
            << "hidden " << hidden.first << " to " << hidden.end;
    }
}

TEST_F(Occlusion, DrawingEmptiesTheList) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    list.Begin(8, 4);
    list.Fill({0, 0, 8, 4}, {0, 255, 0, 255});
    list.Fill({0, 0, 4, 4}, {255, 0, 0, 255});
    list.Draw(renderer);
    SDL_RenderPresent(renderer);
    const auto* pixels = static_cast<const Uint32*>(screen->pixels);
    EXPECT_EQ(pixels[0] & 0xffffffu, 0xff0000u);
    EXPECT_EQ(pixels[7] & 0xffffffu, 0x00ff00u);
    EXPECT_TRUE(list.empty());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

TEST_F(Occlusion, AFrameLikeTheOneShownIsNotDrawnAgain) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    const auto frame = [this](engine::Color color) {
        list.Begin(8, 4);
        list.Fill({0, 0, 8, 4}, color);
    };
    frame({0, 255, 0, 255});
    EXPECT_TRUE(list.Draw(renderer)) << "the first frame";
    frame({0, 255, 0, 255});
    EXPECT_FALSE(list.Draw(renderer)) << "the same again";
    EXPECT_TRUE(list.empty());
    frame({0, 0, 255, 255});
    EXPECT_TRUE(list.Draw(renderer)) << "another colour";
    frame({0, 0, 255, 255});
    list.Forget();
    EXPECT_TRUE(list.Draw(renderer)) << "the screen lost its pixels";
    list.Begin(8, 3);
    list.Fill({0, 0, 8, 4}, {0, 0, 255, 255});
    EXPECT_TRUE(list.Draw(renderer)) << "a screen of another size";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

}  // namespace

// No two authored levels look alike: each level is played along its route, headless, and
// pictured when it opens and when the player has come a quarter, half and three quarters of
// the way from her start to the flag; every picture must differ from every other level's
// picture at the same point by more than what tells a copy of a level from itself (the same
// level played again, showing another level number, pictured a moment later).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/GameFont.hpp"
#include "app/Screenshot.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace {

using test::ScenarioGame;

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 13;
constexpr int kWidth = 160;  // small: the layout shows, and drawing stays cheap
constexpr int kHeight = 90;
// Pictures are compared by the mean colour of each 5 by 5 block of pixels, so that a
// picture a pixel or two along reads as the same picture.
constexpr int kBlock = 5;
constexpr std::array<float, 4> kPoints = {0.0f, 0.25f, 0.5f, 0.75f};
constexpr double kLongestLevelSeconds = 240.0;
constexpr double kFadedIn = 1.0;  // a level fades in as it opens
// Root-mean-square difference of the blocks' colour channels (0 to 255) above which two
// pictures show different places. When this was set, a copy of a level came to 2 at most
// and the nearest two different levels (8 and 9, half way) to 21.
constexpr double kApart = 10.0;

using Blocks = std::vector<double>;  // red, green and blue of every block in turn

Blocks BlockColours(SDL_Surface* picture) {
    const int across = picture->w / kBlock;
    Blocks blocks(static_cast<std::size_t>(across * (picture->h / kBlock) * 3), 0.0);
    for (int y = 0; y < picture->h / kBlock * kBlock; ++y) {
        for (int x = 0; x < across * kBlock; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 4,
                        4);
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(pixel, picture->format, &r, &g, &b);
            const auto at = static_cast<std::size_t>(((y / kBlock) * across + x / kBlock) * 3);
            blocks[at] += r / double{kBlock * kBlock};
            blocks[at + 1] += g / double{kBlock * kBlock};
            blocks[at + 2] += b / double{kBlock * kBlock};
        }
    }
    return blocks;
}

double Difference(const Blocks& a, const Blocks& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / static_cast<double>(a.size()));
}

std::string RouteFile(int level) {
    return level == 1 ? "level1_playthrough.input"
                      : "routes/level_" + std::to_string(level) + ".input";
}

struct Showing {
    int shownLevel = 0;   // the level number the store holds, which the interface shows
    int framesLater = 0;  // frames played on after each point is reached
};

using Pictures = std::array<Blocks, kPoints.size()>;

// Plays `level` along its route and pictures it at each point; a picture left empty means
// the point was never reached.
Pictures Play(int level, Showing showing) {
    ScenarioGame game;
    game.store().SetInt(game::keys::kPlayerLevel, showing.shownLevel);
    game.Start(game::scenes::LevelScene(level));
    game.Script(test::ReadText(test::ScenarioFile(RouteFile(level))));
    const int scene = game::scenes::LevelScene(level);
    const engine::SceneObject* player = game.Find("Character");
    const engine::SceneObject* flag = game.Find("Flag");
    Pictures pictures;
    if (!player || !flag) return pictures;
    const float start = player->position().x;
    const float length = flag->position().x - start;
    game.RunUntil(kFadedIn);
    for (std::size_t point = 0; point < kPoints.size(); ++point) {
        // Found again every frame: a death reloads the scene.
        const float goal = start + kPoints[point] * length;
        const bool reached = game.RunUntil(
            [&] {
                const engine::SceneObject* now = game.Find("Character");
                return game.sceneNumber() != scene || (now && now->position().x >= goal);
            },
            kLongestLevelSeconds);
        if (!reached || game.sceneNumber() != scene) break;
        for (int frame = 0; frame < showing.framesLater; ++frame) game.Frame();
        std::string problem;
        const app::Picture picture =
            app::DrawFrame(game.session(), kWidth, kHeight, app::GameFontFile(), problem);
        EXPECT_TRUE(picture) << problem;
        if (picture) pictures[point] = BlockColours(picture.get());
    }
    return pictures;
}

std::string PointName(std::size_t point) {
    return point == 0 ? "the start" : std::to_string(static_cast<int>(kPoints[point] * 100)) + " %";
}

class LevelsApart : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        for (int level = kFirstLevel; level <= kLastLevel; ++level) {
            pictures()[level] = Play(level, {level, 1});
        }
    }
    static void TearDownTestSuite() {
        pictures().clear();
        TTF_Quit();
    }
    static std::map<int, Pictures>& pictures() {
        static std::map<int, Pictures> taken;
        return taken;
    }
};

TEST_F(LevelsApart, EveryLevelIsPicturedAtEveryPoint) {
    for (const auto& [level, taken] : pictures()) {
        for (std::size_t point = 0; point < kPoints.size(); ++point) {
            EXPECT_EQ(taken[point].size(),
                      static_cast<std::size_t>((kWidth / kBlock) * (kHeight / kBlock) * 3))
                << "level " << level << " at " << PointName(point);
        }
    }
}

TEST_F(LevelsApart, NoTwoLevelsLookAlikeAtTheSamePoint) {
    for (std::size_t point = 0; point < kPoints.size(); ++point) {
        for (int a = kFirstLevel; a <= kLastLevel; ++a) {
            for (int b = a + 1; b <= kLastLevel; ++b) {
                const Blocks& first = pictures()[a][point];
                const Blocks& second = pictures()[b][point];
                if (first.size() != second.size() || first.empty()) continue;
                EXPECT_GT(Difference(first, second), kApart)
                    << "levels " << a << " and " << b << " look alike at " << PointName(point);
            }
        }
    }
}

// The threshold must not let a copy through: the same map again, under another level's
// number and a few frames off, reads as the same level at every point.
TEST_F(LevelsApart, ACopyOfALevelIsCaught) {
    for (const int level : {3, 12}) {
        const Pictures copy = Play(level, {level + 1, 2});
        for (std::size_t point = 0; point < kPoints.size(); ++point) {
            ASSERT_EQ(copy[point].size(), pictures()[level][point].size());
            EXPECT_LT(Difference(copy[point], pictures()[level][point]), kApart)
                << "level " << level << " at " << PointName(point);
        }
    }
}

}  // namespace

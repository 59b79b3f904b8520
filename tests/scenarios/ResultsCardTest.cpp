// The results card at level 1's flag: the stars a run earns (a perfect run, one that lost a
// heart, one that missed diamonds), the best time kept against slower runs, and the card's
// three choices, each banking the level before it leaves.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/RigidBody.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "game/pickups/CoinBlock.hpp"
#include "game/player/CharacterController.hpp"
#include "game/player/LevelTally.hpp"
#include "game/state/Keys.hpp"
#include "game/state/LevelResults.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/Level1Route.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

using C = CharacterController;
using test::ScenarioGame;

constexpr int kBankedCoins = 10;
constexpr int kLevel1Diamonds = 4;
constexpr int kRouteDiamonds = 2;  // the route leaves the ones behind the start and on a ledge

class ResultsCard : public ::testing::Test {
  protected:
    void PlayToTheFlag(int bankedHearts = 0) {
        game.store().SetInt(keys::kCharacterType, 1);
        game.store().SetInt(keys::kTotalCoins, kBankedCoins);
        game.store().SetInt(keys::kTotalHearts, bankedHearts);
        ASSERT_TRUE(game.store().Save());
        game.Start(1);
        game.Script(test::Level1Route());
        ASSERT_TRUE(game.RunUntil([this] { return Shown("LevelCompleteCard"); }, 45.0));
    }
    // On the way out, the player fetches every diamond still in the level and comes back.
    void FetchTheDiamondsLeft() {
        engine::SceneObject* player = game.Find("Character");
        auto* body = player->GetComponent<engine::RigidBody>();
        const engine::Vec2 flag = body->position();
        while (engine::SceneObject* diamond = game.Find("Diamond")) {
            body->SetPosition(diamond->position().xy());
            game.Frame();
            game.Frame();
        }
        body->SetPosition(flag);
        body->SetVelocity({});
    }
    void LoseAHeart() {
        const int hearts = game.run().totalHearts;
        game.Find("Character")->GetComponent<C>()->Die();  // at the route's checkpoint
        ASSERT_EQ(game.run().totalHearts, hearts - 1);
    }
    void RunToLevel2() {
        ASSERT_TRUE(game.RunUntil([this] { return game.sceneNumber() == 2; }, game.time() + 3.5));
    }
    bool Shown(const char* name) {
        const engine::SceneObject* object = game.Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    std::string Text(const char* name) {
        return game.Find(name)->GetComponent<engine::UiText>()->text();
    }
    int Stored(const std::string& key) { return game.store().GetInt(key); }

    ScenarioGame game;
};

struct StarCase {
    const char* name;
    bool fetchEveryDiamond;
    bool loseAHeart;
    int stars;
    int diamonds;
};

class ResultsCardStars : public ResultsCard, public ::testing::WithParamInterface<StarCase> {};

TEST_P(ResultsCardStars, TheCardAndTheStoreHoldTheRunsStars) {
    const StarCase& run = GetParam();
    PlayToTheFlag(run.loseAHeart ? 1 : 0);
    if (run.fetchEveryDiamond) FetchTheDiamondsLeft();
    if (run.loseAHeart) LoseAHeart();
    game.Frame();
    EXPECT_EQ(Text("LevelCompleteDiamonds"), std::to_string(run.diamonds) + "/4");
    RunToLevel2();
    EXPECT_EQ(Stored(keys::LevelStars(1)), run.stars);
    EXPECT_EQ(Stored(keys::LevelDiamonds(1)), run.diamonds);
    EXPECT_EQ(Stored(keys::LevelSecrets(1)), 0);
    EXPECT_GT(Stored(keys::LevelBestTime(1)), 30000);
    EXPECT_EQ(Stored(keys::kTotalDiamonds), run.diamonds) << "banked with the level";
}

INSTANTIATE_TEST_SUITE_P(Runs, ResultsCardStars,
                         ::testing::Values(StarCase{"Perfect", true, false, 3, kLevel1Diamonds},
                                           StarCase{"LostAHeart", true, true, 2, kLevel1Diamonds},
                                           StarCase{"MissedDiamonds", false, false, 2,
                                                    kRouteDiamonds}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsCard, TheStarsShowLitAsTheRunEarnsThem) {
    PlayToTheFlag();
    game.Frame();
    auto alpha = [this](const char* star) {
        return game.Find(star)->GetComponent<engine::UiImage>()->alpha();
    };
    EXPECT_EQ(alpha("LevelCompleteStar2"), 1.0f);
    EXPECT_LT(alpha("LevelCompleteStar3"), 1.0f) << "two diamonds are missing";
    FetchTheDiamondsLeft();
    EXPECT_EQ(alpha("LevelCompleteStar3"), 1.0f);
}

struct BestCase {
    const char* name;
    int bestBefore;
    bool newBest;
};

class ResultsCardBest : public ResultsCard, public ::testing::WithParamInterface<BestCase> {};

TEST_P(ResultsCardBest, OnlyAFasterRunReplacesTheBestTime) {
    const BestCase& run = GetParam();
    game.store().SetInt(keys::LevelStars(1), 3);
    game.store().SetInt(keys::LevelBestTime(1), run.bestBefore);
    game.store().SetInt(keys::LevelDiamonds(1), 4);
    game.store().SetInt(keys::LevelSecrets(1), 0);
    PlayToTheFlag();
    EXPECT_EQ(Shown("LevelCompleteNewBest"), run.newBest);
    const std::string shownTime = Text("LevelCompleteTime");
    RunToLevel2();
    const int best = Stored(keys::LevelBestTime(1));
    if (run.newBest) {
        EXPECT_LT(best, run.bestBefore);
        EXPECT_EQ(TimeText(best), shownTime) << "the time on the card";
    } else {
        EXPECT_EQ(best, run.bestBefore);
    }
    EXPECT_EQ(Stored(keys::LevelStars(1)), 3) << "a run with fewer stars keeps the best";
    EXPECT_EQ(Stored(keys::LevelDiamonds(1)), 4);
}

INSTANTIATE_TEST_SUITE_P(Runs, ResultsCardBest,
                         ::testing::Values(BestCase{"Slower", 20000, false},
                                           BestCase{"Faster", 600000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Choice {
    const char* button;
    int scene;
    int level;         // `level` once there
    int replayedFrom;  // 0 when it is no replay
};

class ResultsCardChoice : public ResultsCard, public ::testing::WithParamInterface<Choice> {};

TEST_P(ResultsCardChoice, BanksTheLevelAndGoesWhereItSays) {
    const Choice& choice = GetParam();
    PlayToTheFlag();
    const int coins = game.run().totalCoins;
    const double tapped = game.time();
    const long framesOfTheLevel = game.scene().frame();
    game.Tap(choice.button, ScenarioGame::kFrame);
    // A scene loaded afresh counts its frames from 0 again.
    ASSERT_TRUE(
        game.RunUntil([&] { return game.scene().frame() < framesOfTheLevel; }, tapped + 1.2))
        << "sooner than the exit's own three seconds";
    game.Frame();
    EXPECT_EQ(game.sceneNumber(), choice.scene);
    EXPECT_EQ(Stored(keys::kPlayerLevel), 2);
    EXPECT_EQ(Stored(keys::kTotalCoins), coins);
    EXPECT_TRUE(game.store().HasKey(keys::LevelStars(1)));
    EXPECT_EQ(game.run().level, choice.level);
    EXPECT_EQ(game.run().replayedFrom, choice.replayedFrom);
    EXPECT_EQ(Shown("LevelMapOverlay"), choice.scene == scenes::kMainMenu);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ResultsCardChoice,
                         ::testing::Values(Choice{"NextButton", 2, 2, 0},
                                           Choice{"ReplayButton", 1, 1, 2},
                                           Choice{"MapButton", scenes::kMainMenu, 2, 0}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(ResultsCard, ATapAfterAFinalDeathChangesNothing) {
    PlayToTheFlag();
    game.store().SetInt(keys::kCheckpointLevel, 0);  // no checkpoint here: the attempt ends
    game.Find("Character")->GetComponent<C>()->Die();
    game.Frame();
    game.Tap("NextButton", 1.5);
    EXPECT_EQ(game.sceneNumber(), 1);
    EXPECT_FALSE(game.store().HasKey(keys::LevelStars(1)));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Level 2 teaches the coin blocks: the coins they hold count among the level's, so a run
// that empties them still reads at most "y/y".
TEST(ResultsCardCoins, TheLevelsCoinsIncludeThoseItsBlocksHold) {
    test::ScenarioGame game;
    game.store().SetInt(keys::kCharacterType, 1);
    game.Start(2);
    int loose = 0;
    int held = 0;
    for (const auto& object : game.scene().objects()) {
        if (object->GetComponentByName("Coin")) ++loose;
        if (const auto* block = object->GetComponent<CoinBlock>()) held += block->coinsLeft();
    }
    ASSERT_GT(held, 0) << "level 2 has coin blocks";
    const LevelTally* tally = LevelTally::Of(game.scene());
    ASSERT_NE(tally, nullptr);
    EXPECT_EQ(tally->coins(), loose + held);
}

}  // namespace
}  // namespace game

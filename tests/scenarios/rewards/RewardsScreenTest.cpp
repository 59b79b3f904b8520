// The rewards screen as a player uses it, on the real scene with scripted taps and house
// ads that load a second after they are asked for: a video watched to the end pays its
// chest's reward once and starts the chest's wait; one closed early pays nothing; one that
// never loads leaves "Loading"; the countdown goes on across runs of the game; the free
// chest pays at once; the banner goes with the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/anim/ParticleEffect.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"
#include "game/ads/AdController.hpp"
#include "game/ads/ChestTime.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using test::ScenarioGame;
using C = game::RunState;

// Plays the rewards scene through a small driver that owns a headless game, taps its chest buttons
// and reads back their text, lock, stamps and totals. A video slot goes from the tap through
// loading and showing to the close, and the tests check the payout, the lock and the stamp at
// different points of that path. The free chest skips the video. Time is simulated: stamps are
// compared with a clock that starts at a fixed tick and advances with the game, so waits of
// minutes are set up by writing an older stamp or starting a later clock.
constexpr std::int64_t kStart = app::HeadlessGame::kClockStart;
// A tick is 100 nanoseconds, so a second is 10,000,000 ticks and a minute 600,000,000.
constexpr std::int64_t kTicksPerMs = 10'000;
constexpr std::int64_t kMinute = 60'000 * kTicksPerMs;

// Construction and Open are separate so that a test can put stamps into the store before the scene
// reads them.
class Screen {
  public:
    // House ads load a second after they are asked for (none: never).
    explicit Screen(std::optional<double> adLoadSeconds = 1.0,
                    std::optional<std::filesystem::path> storeDir = std::nullopt,
                    std::int64_t clockStart = kStart)
        : game(Run(adLoadSeconds, storeDir, clockStart)) {}
    void Open() { game.Start(game::scenes::kRewards); }

    // Returns the text of the first child that carries one. The button must exist in the current
    // scene.
    std::string TextOn(const std::string& button) {
        for (engine::SceneObject* child : game.Find(button)->children()) {
            if (auto* text = child->GetComponent<engine::UiText>()) return text->text();
        }
        return "(no text)";
    }
    bool Live(const std::string& button) {
        return game.Find(button)->GetComponent<engine::UiButton>()->interactable();
    }
    game::AdController& Controller() {
        return *game.Find("AdController")->GetComponent<game::AdController>();
    }
    bool VideoShows() { return game.Find("HouseVideo") != nullptr; }
    // The video asked for is shown once it has loaded; the player closes it `seconds` into it.
    void WatchAndClose(double seconds) {
        // The deadline is a point in game time, not a duration, hence the addition. A failed
        // ASSERT here ends only this helper, and the calling test goes on.
        ASSERT_TRUE(game.RunUntil([this] { return VideoShows(); }, game.time() + 5.0));
        game.Seconds(seconds);
        game.Tap("AdClose", 2 * ScenarioGame::kFrame);
        ASSERT_FALSE(VideoShows());
    }
    std::uint64_t Stamp(const std::string& key) {
        return game::chest::ReadStamp(game.store(), key);
    }
    // Game time in seconds becomes ticks on top of kStart, so this fits only a Screen built with
    // the default clock start.
    std::uint64_t Now() { return static_cast<std::uint64_t>(kStart + game.time() * 1e7); }

    ScenarioGame game;

  private:
    // Static because it is called to initialise the game member, before there is a game to work
    // on.
    static ScenarioGame::Run Run(std::optional<double> adLoadSeconds,
                                 std::optional<std::filesystem::path> storeDir,
                                 std::int64_t clockStart) {
        ScenarioGame::Run run;
        run.adLoadSeconds = adLoadSeconds;
        run.storeDir = std::move(storeDir);
        run.clockStart = clockStart;
        return run;
    }
};

struct SlotCase {
    const char* name;
    const char* button;
    const char* burst;
    int game::RunState::*total;
    const char* key;
    int amount;
    const char* chestKey;
    const char* waitText;  // the countdown right after the close
};

void PrintTo(const SlotCase& c, std::ostream* out) {
    *out << c.name;
}

const SlotCase kSlots[] = {
    {"Coins", "coinsButton", "CoinsBurst", &C::totalCoins, "TotalCoins", 50, "LastChestOpen1",
     "5m 0s"},
    {"Diamonds", "diamondsButton", "DiamondsBurst", &C::totalDiamonds, "TotalDiamonds", 3,
     "LastChestOpen2", "15m 0s"},
    {"Hearts", "heartsButton", "HeartsBurst", &C::totalHearts, "TotalHearts", 5, "LastChestOpen3",
     "30m 0s"},
};

class RewardSlot : public testing::TestWithParam<SlotCase> {};

TEST_P(RewardSlot, AVideoWatchedToTheEndPaysOnceSavesAndStartsTheWait) {
    const SlotCase& c = GetParam();
    Screen s;
    s.Open();
    EXPECT_EQ(s.TextOn(c.button), "Watch");
    s.game.Tap(c.button, ScenarioGame::kFrame);
    EXPECT_EQ(s.TextOn(c.button), "Loading");
    for (const SlotCase& any : kSlots) EXPECT_FALSE(s.Live(any.button)) << any.button;
    const std::uint64_t tapStamp = s.Stamp(c.chestKey);
    EXPECT_GT(tapStamp, 0u) << "a chest tap stamps the chest";

    ASSERT_TRUE(s.game.RunUntil([&s] { return s.VideoShows(); }, 5.0));
    s.game.Seconds(10.1);
    EXPECT_EQ(s.game.run().*c.total, c.amount) << "paid at the end of the video, before its close";
    EXPECT_FALSE(s.game.Find(c.burst)->GetComponent<engine::ParticleEffect>()->particles().empty());
    s.game.Seconds(0.5);
    s.game.Tap("AdClose", 2 * ScenarioGame::kFrame);

    EXPECT_EQ(s.game.run().*c.total, c.amount) << "exactly once";
    for (const SlotCase& other : kSlots) {
        if (other.total != c.total) {
            EXPECT_EQ(s.game.run().*other.total, 0) << other.name;
        }
    }
    EXPECT_EQ(s.game.store().GetInt(c.key), c.amount);
    EXPECT_TRUE(s.game.store().UnsavedKeys().empty());
    EXPECT_GT(s.Stamp(c.chestKey), tapStamp) << "stamped again at the close";
    EXPECT_LE(s.Now() - s.Stamp(c.chestKey), 4u * 166'667u) << "stamped at the close";
    EXPECT_EQ(s.TextOn(c.button), c.waitText);
    EXPECT_FALSE(s.Live(c.button));
    for (const SlotCase& other : kSlots) {
        if (other.total != c.total) {
            EXPECT_TRUE(s.Live(other.button)) << other.name;
        }
    }
    EXPECT_FALSE(s.Controller().pendingSlot());
}

TEST_P(RewardSlot, AVideoClosedEarlyPaysNothingAndStillRestartsTheWait) {
    const SlotCase& c = GetParam();
    Screen s;
    s.Open();
    s.game.Tap(c.button, ScenarioGame::kFrame);
    s.WatchAndClose(3.0);
    EXPECT_EQ(s.TextOn(c.button), c.waitText);
    EXPECT_FALSE(s.Live(c.button));
    EXPECT_LE(s.Now() - s.Stamp(c.chestKey), 4u * 166'667u) << "stamped at the close";
    s.game.Seconds(10.0);
    EXPECT_EQ(s.game.run().*c.total, 0);
    EXPECT_FALSE(s.game.store().HasKey(c.key));
}

INSTANTIATE_TEST_SUITE_P(Slots, RewardSlot, testing::ValuesIn(kSlots), test::CaseName{});

TEST(RewardsScreen, AVideoThatNeverLoadsLeavesLoading) {
    Screen s(std::nullopt);  // --ads none
    s.Open();
    s.game.Tap("coinsButton", 30.0);
    EXPECT_EQ(s.TextOn("coinsButton"), "Loading");
    for (const char* button : {"coinsButton", "diamondsButton", "heartsButton"}) {
        EXPECT_FALSE(s.Live(button)) << button;
    }
    EXPECT_FALSE(s.VideoShows());
    EXPECT_EQ(s.game.run().totalCoins, 0);
    EXPECT_GT(s.Stamp("LastChestOpen1"), 0u) << "stamped at the tap";
}

// Two slots asking for the one shared video at once would both be paid by it.
TEST(RewardsScreen, OneVideoPaysOneRewardWhenTwoSlotsAskTogether) {
    Screen s;
    s.Open();
    ASSERT_TRUE(s.Controller().Call("GetMoreCoins"));
    ASSERT_TRUE(s.Controller().Call("GetMoreDiamonds"));  // before any video has loaded
    EXPECT_EQ(s.Controller().pendingSlot(), 0);
    EXPECT_EQ(s.TextOn("coinsButton"), "Loading");
    EXPECT_EQ(s.TextOn("diamondsButton"), "Watch");
    for (const char* button : {"coinsButton", "diamondsButton", "heartsButton"}) {
        EXPECT_FALSE(s.Live(button)) << "a get-more call locks all three: " << button;
    }
    s.WatchAndClose(10.5);
    EXPECT_EQ(s.game.run().totalCoins, 50);
    EXPECT_EQ(s.game.run().totalDiamonds, 0);
    EXPECT_FALSE(s.game.store().HasKey("TotalDiamonds"));
    EXPECT_FALSE(s.game.store().HasKey("LastChestOpen2"));
    EXPECT_TRUE(s.Live("diamondsButton"));

    // A tap on another chest while a video is under way does nothing either.
    s.game.Tap("diamondsButton", ScenarioGame::kFrame);
    s.game.Tap("heartsButton", ScenarioGame::kFrame);
    s.WatchAndClose(10.5);
    EXPECT_EQ(s.game.run().totalDiamonds, 3);
    EXPECT_EQ(s.game.run().totalHearts, 0);
    EXPECT_EQ(s.TextOn("heartsButton"), "Watch");
    EXPECT_TRUE(s.Live("heartsButton"));
}

// A chest that is cooling down and becomes ready while another chest's video is under way
// waits for that video's close before it can be tapped.
TEST(RewardsScreen, AChestReadyDuringAnotherVideoUnlocksAtItsClose) {
    Screen s;
    // The stamp is 14 min 57 s old, which leaves 3 s of the 15 min wait.
    s.game.store().SetString("LastChestOpen2",
                             std::to_string(kStart - 15 * kMinute + 3 * 10'000'000LL));
    s.Open();
    EXPECT_FALSE(s.Live("diamondsButton"));
    // After 6 s the diamonds wait has run out and the coins video is already showing. The text
    // turns to Watch on time, while the lock holds until the close.
    s.game.Tap("coinsButton", 6.0);
    EXPECT_EQ(s.TextOn("diamondsButton"), "Watch");
    EXPECT_FALSE(s.Live("diamondsButton"));
    s.WatchAndClose(10.5);
    EXPECT_TRUE(s.Live("diamondsButton"));
}

struct StampCase {
    const char* name;
    // Negative when the stamp lies ahead of the clock.
    std::int64_t elapsedMs;  // from the stamp to the screen's opening; the coins wait is 5 min
    bool ready;
    const char* text;  // after the first frame
};

void PrintTo(const StampCase& c, std::ostream* out) {
    *out << c.name;
}

class ChestOnOpening : public testing::TestWithParam<StampCase> {};

// The lock is checked before any frame has run, as opening the scene already decides it; the text
// is checked after the first frame.
TEST_P(ChestOnOpening, IsReadyOrCountsDown) {
    const StampCase& c = GetParam();
    Screen s;
    s.game.store().SetString("LastChestOpen1", std::to_string(kStart - c.elapsedMs * kTicksPerMs));
    s.Open();
    EXPECT_EQ(s.Live("coinsButton"), c.ready);
    s.game.Frame();
    EXPECT_EQ(s.TextOn("coinsButton"), c.text);
}

// The wait must be exceeded, not just reached: 300,000 ms is still locked, 300,001 ms is ready.
// The time left is rounded to whole seconds before it is split, so 119.7 s becomes 120 s and reads
// 2m 0s, not 1m 60s. A stamp one minute in the future counts as ready instead of as a six-minute
// wait.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChestOnOpening,
    testing::Values(StampCase{"WaitJustOverIsNotReady", 300'000, false, "0m 0s"},
                    StampCase{"OneMillisecondLaterIsReady", 300'001, true, "Watch"},
                    StampCase{"JustUnderTwoMinutesLeft", 300'000 - 119'700, false, "2m 0s"},
                    StampCase{"SecondsRoundDown", 300'000 - 65'200, false, "1m 5s"},
                    StampCase{"SecondsRoundUp", 300'000 - 9'600, false, "0m 10s"},
                    StampCase{"ClockSetBackIsReady", -60'000, true, "Watch"}),
    test::CaseName{});

TEST(RewardsScreen, ANotReadyChestUnlocksWhenItsWaitIsOver) {
    Screen s;
    // Exactly five minutes old, so the chest opens locked. The first frame leaves it locked and
    // the second, with the clock past the limit, unlocks it.
    s.game.store().SetString("LastChestOpen1", std::to_string(kStart - 300'000 * kTicksPerMs));
    s.Open();
    s.game.Frame();
    EXPECT_FALSE(s.Live("coinsButton"));
    s.game.Frame();
    EXPECT_TRUE(s.Live("coinsButton"));
    EXPECT_EQ(s.TextOn("coinsButton"), "Watch");
}

TEST(RewardsScreen, AStampThatIsNotANumberCountsAsNeverOpened) {
    Screen s;
    s.game.store().SetString("LastChestOpen3", "soon");
    s.Open();
    EXPECT_TRUE(s.Live("heartsButton"));
    EXPECT_EQ(s.TextOn("heartsButton"), "Watch");
}

TEST(RewardsScreen, TheCountdownGoesOnAcrossRunsOfTheGame) {
    const test::TempFolder folder;
    std::uint64_t stamp = 0;
    {
        Screen first(1.0, folder.path());
        first.Open();
        first.game.Tap("coinsButton", ScenarioGame::kFrame);
        first.WatchAndClose(10.5);
        stamp = first.Stamp("LastChestOpen1");
        EXPECT_EQ(first.game.run().totalCoins, 50);
    }
    const std::int64_t threeMinutesOn = static_cast<std::int64_t>(stamp) + 3 * kMinute;
    {
        Screen later(1.0, folder.path(), threeMinutesOn);
        later.Open();
        EXPECT_EQ(later.game.run().totalCoins, 50) << "banked";
        EXPECT_FALSE(later.Live("coinsButton"));
        later.game.Frame();
        EXPECT_EQ(later.TextOn("coinsButton"), "2m 0s");
    }
    {
        Screen muchLater(1.0, folder.path(), threeMinutesOn + 2 * kMinute + kTicksPerMs);
        muchLater.Open();
        EXPECT_TRUE(muchLater.Live("coinsButton"));
        EXPECT_EQ(muchLater.TextOn("coinsButton"), "Watch");
    }
}

TEST(RewardsScreen, TheFreeChestPaysAtOnceThenCountsDownItsFiftySeconds) {
    Screen s;
    s.Open();
    EXPECT_EQ(s.TextOn("chestButton"), "Open");
    EXPECT_TRUE(s.game.Find("FreeChestClosed")->activeInHierarchy());
    EXPECT_FALSE(s.game.Find("FreeChestOpened")->activeInHierarchy());
    s.game.Tap("chestButton", ScenarioGame::kFrame);
    EXPECT_EQ(s.game.run().totalCoins, 50);
    EXPECT_EQ(s.game.run().totalDiamonds, 3);
    EXPECT_EQ(s.game.store().GetInt("TotalCoins"), 50);
    EXPECT_EQ(s.game.store().GetInt("TotalDiamonds"), 3);
    EXPECT_GT(s.Stamp("LastChestOpen"), 0u);
    EXPECT_TRUE(s.game.store().UnsavedKeys().empty());
    EXPECT_FALSE(s.Live("chestButton"));
    EXPECT_EQ(s.TextOn("chestButton"), "0m 50s");
    EXPECT_TRUE(s.game.Find("FreeChestOpened")->activeInHierarchy());
    EXPECT_FALSE(s.game.Find("FreeChestClosed")->activeInHierarchy());
    EXPECT_FALSE(s.VideoShows()) << "no ad";

    s.game.Tap("chestButton", 49.9);  // locked: nothing more
    EXPECT_EQ(s.game.run().totalCoins, 50);
    EXPECT_EQ(s.TextOn("chestButton"), "0m 0s");
    s.game.Seconds(0.2);
    EXPECT_TRUE(s.Live("chestButton"));
    EXPECT_EQ(s.TextOn("chestButton"), "Open");
    EXPECT_TRUE(s.game.Find("FreeChestClosed")->activeInHierarchy());
    s.game.Tap("chestButton", ScenarioGame::kFrame);
    EXPECT_EQ(s.game.run().totalCoins, 100);
}

TEST(RewardsScreen, TheBannerShowsAtTheBottomAndGoesWithTheScreen) {
    Screen s;
    s.Open();
    // Just over the one second a house ad takes to load.
    s.game.Seconds(1.1);
    ASSERT_NE(s.game.Find("HouseBanner"), nullptr);
    // The log line must be absent while the banner is up; the last check finds it once the screen
    // has been left.
    EXPECT_FALSE(s.game.log.Contains(engine::LogLevel::Info, "reclama stearsa"));
    // Back to the menu: through the screen's interstitial, which has loaded by now.
    s.game.Tap("MenuButton", 1.1);
    ASSERT_TRUE(s.game.Find("HouseAd"));
    s.game.Seconds(2.1);
    s.game.Tap("AdClose", 0.1);
    EXPECT_EQ(s.game.sceneNumber(), game::scenes::kMainMenu);
    EXPECT_EQ(s.game.Find("HouseBanner"), nullptr);
    EXPECT_TRUE(s.game.log.Contains(engine::LogLevel::Info, "reclama stearsa"));
}

TEST(RewardsScreen, LeavingWithAVideoUnderWayPaysNothingLater) {
    Screen s;
    s.Open();
    s.game.Tap("coinsButton", ScenarioGame::kFrame);
    s.game.Tap("PlayButton", 1.2);  // the play button is not locked by the chest
    ASSERT_NE(s.game.sceneNumber(), game::scenes::kRewards);
    s.game.Seconds(12.0);
    EXPECT_EQ(s.game.run().totalCoins, 0);
    EXPECT_TRUE(s.game.log.Contains(engine::LogLevel::Info, "reclama stearsa"));
}

}  // namespace

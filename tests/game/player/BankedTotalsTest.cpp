// The banked totals: paying into one stops at the largest int (where it used to wrap round
// to a debt), and a total below 0 in a hand-edited store reads as 0 with a warning, at
// program start and when a level loads, which also puts the mended total in the store.
#include <gtest/gtest.h>

#include <climits>

#include "game/state/BankedTotal.hpp"
#include "game/state/Keys.hpp"
#include "game/state/RunState.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

struct PaymentCase {
    const char* name;
    int total;
    int amount;
    int after;
    int added;
};

const PaymentCase kPayments[] = {
    {"FromNothing", 0, 50, 50, 50},
    {"UpToTheLargestInt", INT_MAX - 3, 5, INT_MAX, 3},
    {"AtTheLargestInt", INT_MAX, 1, INT_MAX, 0},
    {"ExactlyToTheLargestInt", INT_MAX - 50, 50, INT_MAX, 50},
    {"NothingPaid", 7, 0, 7, 0},
    {"FromADebt", -3, 5, 2, 5},
};

class PaymentTest : public testing::TestWithParam<PaymentCase> {};

TEST_P(PaymentTest, StopsAtTheLargestInt) {
    int total = GetParam().total;
    EXPECT_EQ(PayInto(total, GetParam().amount), GetParam().added);
    EXPECT_EQ(total, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Payments, PaymentTest, testing::ValuesIn(kPayments), test::CaseName{});

TEST(BankedTotals, ANegativeStoredTotalReadsAsZeroWithAWarningAtProgramStart) {
    test::GameHarness harness;
    harness.store.SetInt(keys::kTotalCoins, -2147483599);
    harness.store.SetInt(keys::kTotalDiamonds, 4);
    harness.run.LoadBankedState(harness.store, harness.log);
    EXPECT_EQ(harness.run.totalCoins, 0);
    EXPECT_EQ(harness.run.totalDiamonds, 4);
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Warning, "TotalCoins holds -2147483599"));
}

TEST(BankedTotals, ALevelMendsANegativeStoredTotalToZero) {
    test::GameHarness harness;
    harness.store.SetInt(keys::kTotalHearts, -1);
    ASSERT_TRUE(harness.Load(1, test::GameAssets() / "scenes" / "level_1.tmj"));
    EXPECT_EQ(harness.run.totalHearts, 0);
    EXPECT_EQ(harness.store.GetInt(keys::kTotalHearts), 0);
    EXPECT_TRUE(harness.log.Contains(engine::LogLevel::Warning, "TotalHearts holds -1"));
}

}  // namespace
}  // namespace game

// A purchase the player cannot afford shakes its price: a short sideways wobble that dies
// away where the button stood, starting over on each such tap, with the store untouched.
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/CharacterController.hpp"
#include "game/shop/PriceShake.hpp"
#include "tests/game/shop/ShopHarness.hpp"

namespace {

namespace keys = game::keys;

class PriceShakeTest : public testing::Test {
  protected:
    void SetUp() override {
        h.store.SetInt(keys::kTotalCoins, 39);
        h.run.totalCoins = 39;
        h.OpenShop();
        h.GoToPage(2);  // items 4 to 6, 40 coins each
        rest = X();
    }
    float X() { return h.Find("buyItem4")->localPosition().x; }
    bool Shaking() { return h.ComponentOf<game::PriceShake>("buyItem4")->shaking(); }

    test::ShopHarness h;
    float rest = 0.0f;
};

// The 17 frames stay inside the shake, so its swing can be measured. The further 0.1 s brings the
// total to about 0.38 s, past the third of a second after which it must have stopped.
TEST_F(PriceShakeTest, WobblesSidewaysForAThirdOfASecondAndComesBackToRest) {
    const auto saved = h.store.Entries();
    const float y = h.Find("buyItem4")->localPosition().y;
    h.Tap("buyItem4");
    float widest = 0.0f;
    bool leftOf = false;
    bool rightOf = false;
    for (int frame = 0; frame < 17; ++frame) {  // 0.28 s
        h.Frames(1);
        const float off = X() - rest;
        widest = std::max(widest, std::abs(off));
        leftOf |= off < -1.0f;
        rightOf |= off > 1.0f;
        EXPECT_FLOAT_EQ(h.Find("buyItem4")->localPosition().y, y) << "only sideways";
    }
    EXPECT_TRUE(leftOf && rightOf) << "it goes both ways";
    EXPECT_GT(widest, 6.0f) << "a player sees it";
    EXPECT_LE(widest, 14.0f);
    h.Seconds(0.1f);
    EXPECT_FALSE(Shaking());
    EXPECT_FLOAT_EQ(X(), rest) << "it ends where the scene put it";
    EXPECT_EQ(h.store.Entries(), saved);
    EXPECT_FALSE(h.store.HasUnsavedChanges());
}

// A shake that was not restarted would be over by 0.4 s. The last wait brings the second one to
// 0.35 s, past its end. The final position would be off if the second tap had taken the displaced
// position as its rest.
TEST_F(PriceShakeTest, AnotherShortTapStartsTheShakeOverFromWhereTheButtonStood) {
    h.Tap("buyItem4");
    h.Seconds(0.2f);
    h.Tap("buyItem4");
    h.Seconds(0.2f);
    EXPECT_TRUE(Shaking()) << "0.4 s after the first tap, 0.2 s after the second";
    h.Seconds(0.15f);
    EXPECT_FALSE(Shaking());
    EXPECT_FLOAT_EQ(X(), rest);
}

// 40 coins equal the price exactly, the smallest amount that buys. This test raises the stored
// amount and does not touch the static counter.
TEST_F(PriceShakeTest, AnAffordableTapDoesNotShake) {
    h.store.SetInt(keys::kTotalCoins, 40);
    h.Tap("buyItem4");
    EXPECT_FALSE(Shaking());
    EXPECT_EQ(h.store.GetInt(keys::BuyShop(4)), 1);
}

}  // namespace

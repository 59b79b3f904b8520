// The shop's cards wear their items on the player's own character: the boy for a stored
// 1, the girl otherwise, as a level shows her.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/state/Keys.hpp"
#include "tests/game/menus/MenuHarness.hpp"

namespace {

struct FigureCase {
    std::optional<int> stored;
    bool boy;
};

TEST(CharacterFigures, TheShopsCardsShowThePlayersOwnCharacter) {
    const FigureCase cases[] = {{1, true}, {2, false}, {std::nullopt, false}};
    for (const FigureCase& c : cases) {
        test::MenuHarness h;
        if (c.stored) h.store.SetInt(game::keys::kCharacterType, *c.stored);
        ASSERT_TRUE(h.Open(game::scenes::kShop));
        const std::string card = "sector1Card374Picture";  // the first item's card
        EXPECT_EQ(h.Shown(card + "Boy"), c.boy) << c.stored.value_or(0);
        EXPECT_EQ(h.Shown(card + "Girl"), !c.boy) << c.stored.value_or(0);
        EXPECT_TRUE(h.Shown(card + (c.boy ? "BoyItem" : "GirlItem"))) << "wearing the item";
    }
}

}  // namespace

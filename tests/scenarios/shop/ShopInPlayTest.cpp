// The shop in the whole game: a player goes from the main menu to the shop, buys and
// equips a character item, a butterfly and a bear, and plays level 1 with all three; a
// price too dear shakes and nothing else happens; and a shop left open for minutes with
// bears owned never touches the save file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <tuple>

#include "app/HeadlessGame.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/player/CharacterController.hpp"
#include "game/player/CharacterItems.hpp"
#include "game/shop/PriceShake.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"
#include "tests/support/BuildPaths.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
namespace keys = game::keys;
using game::CharacterController;

TEST(ShopInPlay, WhatIsBoughtAndEquippedShowsInTheNextLevel) {
    test::ScenarioGame game;
    game.store().SetInt(keys::kCharacterType, 1);
    game.store().SetInt(keys::kTotalCoins, 3000);
    game.store().SetInt(keys::kTotalDiamonds, 60);
    game.run().LoadBankedState(game.store(), game.log);  // as at program start
    game.Start(game::scenes::kMainMenu);
    // Each page's cards are tapped once its cover has faded off them, 1.35 s after the tab.
    game.Script(
        "0.2 tap ShopButton\n"
        "1.6 tap SecoundPage\n"
        "3.0 tap buyItem5\n"  // rocket boots: 40 coins, a faster run
        "3.1 tap equipItem5\n"
        "3.2 tap EighthPage\n"
        "4.6 tap butterflyDiamondBuyItem2\n"  // the blue butterfly: 45 diamonds
        "4.7 tap butterflyEquipItem2\n"
        "4.8 tap Nineth\n"
        "6.2 tap bearCoinBuyItem1\n"  // the bear: 2000 coins
        "6.3 tap bearEquipItem1\n"
        "6.4 tap PlayButton\n");
    game.RunUntil(6.3);
    ASSERT_EQ(game.sceneNumber(), game::scenes::kShop);
    game.RunUntil(8.1);
    ASSERT_EQ(game.sceneNumber(), game::scenes::LevelScene(1));

    auto& store = game.store();
    EXPECT_EQ(store.GetInt(keys::kTotalCoins), 3000 - 40 - 2000);
    EXPECT_EQ(store.GetInt(keys::kTotalDiamonds), 60 - 45);
    for (const auto& key :
         {keys::EquipShop(5), keys::ButterflyEquipShop(2), keys::BearEquipShop(1)}) {
        EXPECT_EQ(store.GetInt(key), 1) << key;
    }
    for (const char* marker : {keys::kPowerup, keys::kHelper, keys::kMorph}) {
        EXPECT_EQ(store.GetInt(marker), 1) << marker;
    }
    const auto* player = game.Find("Character")->GetComponent<CharacterController>();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->movementSpeed, *game::kCharacterItemEffects[4].movementSpeed);
    EXPECT_TRUE(game.run().sparkle[4]);
    EXPECT_TRUE(player->ability[4]->activeInHierarchy());
    EXPECT_TRUE(player->BlueButterflyObject->activeInHierarchy());
    EXPECT_FALSE(player->RedButterflyObject->activeInHierarchy());
    EXPECT_TRUE(player->bearCharacter->activeInHierarchy());
    EXPECT_FALSE(player->boyCharacter->activeInHierarchy());
    EXPECT_EQ(game.run().totalCoins, 3000 - 40 - 2000);
}

// 19 coins: the 20-coin blue sneakers shake their price, silently, and stay unbought; the
// same tap with a coin more buys them without a shake.
TEST(ShopInPlay, APriceTooDearShakesAndNothingElseHappens) {
    test::ScenarioGame game;
    game.store().SetInt(keys::kTotalCoins, 19);
    game.run().LoadBankedState(game.store(), game.log);
    game.Start(game::scenes::kMainMenu);
    game.Script(
        "0.2 tap ShopButton\n"
        "2.0 tap buyItem2\n");
    game.RunUntil(1.9);
    ASSERT_EQ(game.sceneNumber(), game::scenes::kShop);
    engine::SceneObject* button = game.Find("buyItem2");
    ASSERT_NE(button, nullptr);
    const float rest = button->localPosition().x;
    const auto saved = game.store().Entries();
    const int clicks = game.audio().PlayCount("ClickSound");

    game.RunUntil(2.08);
    EXPECT_TRUE(button->GetComponent<game::PriceShake>()->shaking());
    EXPECT_GT(std::abs(button->localPosition().x - rest), 3.0f) << "mid-shake it stands aside";
    game.RunUntil(2.5);
    EXPECT_FLOAT_EQ(button->localPosition().x, rest);
    EXPECT_EQ(game.audio().PlayCount("ClickSound"), clicks) << "Buy2 stays silent when short";
    EXPECT_EQ(game.store().Entries(), saved);
    EXPECT_TRUE(game.Find("buyItem2")->activeInHierarchy());

    game.store().SetInt(keys::kTotalCoins, 20);
    game.Tap("buyItem2", 0.1);
    EXPECT_FALSE(button->GetComponent<game::PriceShake>()->shaking());
    EXPECT_EQ(game.store().GetInt(keys::BuyShop(2)), 1);
}

struct FileStamp {
    ino_t inode;
    long seconds;
    long nanoseconds;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return {status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

TEST(ShopInPlay, AShopLeftOpenWithBearsOwnedNeverWritesTheSaveFile) {
    const test::TempFolder folder;
    {
        engine::MemoryLog log;
        engine::PreferenceStore store(folder.path(), log);
        for (int bear = 1; bear <= keys::kPetCount; ++bear) {
            store.SetInt(keys::BearBuyShop(bear), 1);
            store.SetInt(keys::BearEquipShop(bear), bear == 2 ? 1 : 2);
            store.SetInt(keys::BearUnequipShop(bear), bear == 2 ? 2 : 1);
            store.SetInt(keys::BearItemShop(bear), 1);
        }
        store.SetInt(keys::kBear, 2);  // as the last refresh left it
        ASSERT_TRUE(store.Save());
    }
    const fs::path file = folder / engine::PreferenceStore::kFileName;
    const FileStamp before = StampOf(file);
    // From here any attempt to write the file would fail and be logged.
    fs::create_directory(folder / "store.json.tmp");

    engine::MemoryLog log;
    app::SessionSettings settings;
    settings.assetDir = LEAPLING_ASSET_DIR;
    settings.storeDir = folder.path();
    app::HeadlessGame game(settings, log);
    ASSERT_TRUE(game.Start(game::scenes::kShop));
    constexpr int kThreeMinutes = 3 * 60 * 60;
    for (int frame = 0; frame < kThreeMinutes; ++frame) game.Frame(test::ScenarioGame::kFrame);

    EXPECT_EQ(game.session().store().GetInt(keys::kBear), 2);
    EXPECT_FALSE(game.session().store().HasUnsavedChanges());
    EXPECT_EQ(StampOf(file), before);
    EXPECT_FALSE(fs::exists(folder / engine::PreferenceStore::kBackupName));
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find("store"), std::string::npos) << line.text;
    }
}

}  // namespace

#pragma once
// Every preference-store key the game uses, in one place. Families of keys numbered
// per shop entry are built by the helpers below ("BuyShop" + 7 → "BuyShop7").
#include <string>

namespace game::keys {

inline constexpr const char* kTotalCoins = "TotalCoins";
inline constexpr const char* kTotalDiamonds = "TotalDiamonds";
inline constexpr const char* kTotalHearts = "TotalHearts";
inline constexpr const char* kPlayerLevel = "PlayerLevel";
inline constexpr const char* kCheckpointX = "CheckpointX";
inline constexpr const char* kCheckpointY = "CheckpointY";
inline constexpr const char* kCheckpointLevel = "CheckpointLevel";
inline constexpr const char* kCharacterType = "CharacterType";
inline constexpr const char* kJoystickType = "JoystickType";
inline constexpr const char* kJumpType = "JumpType";
// 1 smaller, 2 standard (also when missing), 3 larger on-screen stick and jump button.
inline constexpr const char* kControlsSize = "ControlsSize";
inline constexpr const char* kGameMusic = "GameMusic";
inline constexpr const char* kGameSound = "GameSound";
// 1 (also when missing) a short vibration on stomps, hearts lost and deaths; 2 none.
inline constexpr const char* kVibration = "Vibration";
inline constexpr const char* kBear = "Bear";
inline constexpr const char* kPowerup = "Powerup";
inline constexpr const char* kMorph = "Morph";
inline constexpr const char* kHelper = "Helper";
inline constexpr const char* kLastChestOpen = "LastChestOpen";
// 1 once the player has jumped in a level: the keys hint is learnt.
inline constexpr const char* kControlsHintDone = "ControlsHintDone";
// 1 once a touch player has jumped in level 1: the thumbs' hint is learnt.
inline constexpr const char* kTouchHintDone = "TouchHintDone";

inline std::string Numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

// Character items 1..21.
inline std::string BuyShop(int n) {
    return Numbered("BuyShop", n);
}
inline std::string EquipShop(int n) {
    return Numbered("EquipShop", n);
}
inline std::string UnequipShop(int n) {
    return Numbered("UnequipShop", n);
}
inline std::string ItemShop(int n) {
    return Numbered("ItemShop", n);
}
// Butterflies 1..3 (red, blue, yellow).
inline std::string ButterflyBuyShop(int n) {
    return Numbered("ButterflyBuyShop", n);
}
inline std::string ButterflyEquipShop(int n) {
    return Numbered("ButterflyEquipShop", n);
}
inline std::string ButterflyUnequipShop(int n) {
    return Numbered("ButterflyUnequipShop", n);
}
inline std::string ButterflyItemShop(int n) {
    return Numbered("ButterflyItemShop", n);
}
// Bears 1..3 (bear, koala, panda).
inline std::string BearBuyShop(int n) {
    return Numbered("BearBuyShop", n);
}
inline std::string BearEquipShop(int n) {
    return Numbered("BearEquipShop", n);
}
inline std::string BearUnequipShop(int n) {
    return Numbered("BearUnequipShop", n);
}
inline std::string BearItemShop(int n) {
    return Numbered("BearItemShop", n);
}
// A finished level N's saved results (LevelResults): its stars, best time in
// milliseconds, and the most diamonds and secrets found in one run.
inline std::string LevelStars(int n) {
    return Numbered("LevelStars", n);
}
inline std::string LevelBestTime(int n) {
    return Numbered("LevelBestTime", n);
}
inline std::string LevelDiamonds(int n) {
    return Numbered("LevelDiamonds", n);
}
inline std::string LevelSecrets(int n) {
    return Numbered("LevelSecrets", n);
}
// Reward chests 1..3.
inline std::string LastChestOpen(int n) {
    return Numbered("LastChestOpen", n);
}

inline constexpr int kCharacterItemCount = 21;
inline constexpr int kPetCount = 3;

}  // namespace game::keys

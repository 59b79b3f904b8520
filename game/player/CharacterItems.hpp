#pragma once
// The player's own running, climbing and jumping, and what each character item does to
// them: a faster run, a higher jump, or both. A missing value leaves the player's own value
// as it is. The player's template and the shop's effect lines are written from these
// numbers (tools/scenes/player_numbers.py reads them), so nothing else holds them.
#include <array>
#include <optional>

#include "game/state/Keys.hpp"

namespace game {

inline constexpr float kOwnMovementSpeed = 3.0f;  // units per second
inline constexpr float kOwnClimbSpeed = 2.5f;     // units per second
inline constexpr float kOwnJumpForce = 6.5f;      // upward speed at take-off, units per second

struct CharacterItemEffect {
    std::optional<float> movementSpeed;
    std::optional<float> jumpForce;
};

inline constexpr std::array<CharacterItemEffect, keys::kCharacterItemCount> kCharacterItemEffects =
    {{
        {3.2f, {}},   {3.2f, {}},     {3.2f, {}},    {3.4f, {}},     {3.4f, {}},     {3.4f, {}},
        {3.4f, {}},   {{}, 6.7f},     {{}, 6.9f},    {{}, 6.7f},     {{}, 6.9f},     {{}, 6.8f},
        {{}, 8.5f},   {{}, 6.8f},     {3.5f, 6.65f}, {3.15f, 6.65f}, {3.05f, 6.55f}, {3.1f, 6.6f},
        {3.1f, 6.6f}, {3.05f, 6.55f}, {3.2f, 6.8f},
    }};

}  // namespace game

#pragma once
// The game-services provider's identifier form for achievements and leaderboards:
// "CgkI" and then 8 to 40 letters, digits, '_' or '-'.
#include <string>

namespace game {

bool IsServicesId(const std::string& text);

}  // namespace game

#pragma once
// The game-services provider's identifier form for achievements and leaderboards:
// "CgkI" and then 8 to 40 letters, digits, '_' or '-'.
#include <string>

namespace game {

bool IsServicesId(const std::string& text);
// The online server's address: http:// or https://, a host of letters, digits, '.' and
// '-', and an optional port; nothing after it.
bool IsServicesUrl(const std::string& text);

}  // namespace game

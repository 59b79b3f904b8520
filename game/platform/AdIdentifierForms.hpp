#pragma once
// The ad network's identifier forms: an application is "ca-app-pub-<digits>~<digits>"
// (publisher, tilde, app), an ad unit "ca-app-pub-<digits>/<digits>" (publisher, slash,
// unit).
#include <string>

namespace game {

bool IsAdApplicationId(const std::string& text);
bool IsAdUnitId(const std::string& text);

}  // namespace game

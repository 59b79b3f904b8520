#pragma once
// What the game may ask of the device beyond the scene: open a link outside the game,
// whether the game can end itself there (a web page cannot close itself), and a short buzz
// of the gamepad or the phone in the player's hands.
#include <string>

namespace engine {

class Log;

class Platform {
  public:
    virtual ~Platform() = default;
    // Opens an http or https address in the browser; returns false when refused.
    virtual bool OpenLink(const std::string& address) = 0;
    virtual bool CanQuit() const { return true; }
    // A short vibration where the device has one; nothing where it has none.
    virtual void ShortBuzz() = 0;
};

// True for a well-formed http:// or https:// address with a host and no control
// characters or spaces — the only links the game will hand to the system.
bool IsWebAddress(const std::string& address);
// IsWebAddress, with a warning in the log for an address that is refused.
bool AllowedLink(const std::string& address, Log& log);

}  // namespace engine

#pragma once
// The platform of headless runs and tests: links are checked like on a device, then
// noted and logged instead of opened; buzzes are counted.
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/device/Platform.hpp"

namespace engine {

class RecordingPlatform : public Platform {
  public:
    explicit RecordingPlatform(Log& log) : log_(log) {}

    bool OpenLink(const std::string& address) override {
        if (!AllowedLink(address, log_)) return false;
        opened.push_back(address);
        log_.Info("link opened: " + address);
        return true;
    }

    bool CanQuit() const override { return canQuit; }
    void ShortBuzz() override { ++buzzes; }

    std::vector<std::string> opened;
    int buzzes = 0;
    bool canQuit = true;  // false: a test plays the browser

  private:
    Log& log_;
};

}  // namespace engine

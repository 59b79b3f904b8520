#pragma once
// The desktop's platform: links open in the system browser through SDL, never a shell.
#include "engine/core/Log.hpp"
#include "engine/device/Platform.hpp"

namespace app {

class DesktopPlatform : public engine::Platform {
  public:
    explicit DesktopPlatform(engine::Log& log) : log_(log) {}
    bool OpenLink(const std::string& address) override;
#ifdef __EMSCRIPTEN__
    // A page cannot close itself.
    bool CanQuit() const override {
        return false;
    }
#endif

  private:
    engine::Log& log_;
};

}  // namespace app

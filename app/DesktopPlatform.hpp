#pragma once
// The desktop's and the browser's platform: links open in the system browser through SDL,
// never a shell; a buzz rumbles every open gamepad and, in a phone's browser, the phone.
#include "engine/core/Log.hpp"
#include "engine/device/Platform.hpp"

namespace app {

class DesktopPlatform : public engine::Platform {
  public:
    explicit DesktopPlatform(engine::Log& log) : log_(log) {}
    static constexpr int kBuzzMilliseconds = 60;
    // A gamepad's two motors, of 0xFFFF: the heavy one soft, the light one firmer, a tap
    // rather than a shake.
    static constexpr unsigned short kLowMotor = 0x6000;
    static constexpr unsigned short kHighMotor = 0xA000;

    bool OpenLink(const std::string& address) override;
    void ShortBuzz() override;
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

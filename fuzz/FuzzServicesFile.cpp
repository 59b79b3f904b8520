// The game-services file as the game reads it at start: any bytes in services.json must
// give a package (odd entries skipped, an unreadable file moved aside) with warnings that
// print no raw bytes, and what it then writes must read back whole.
#include <cstdint>

#include "engine/core/ManualWallClock.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/platform/LocalGameServices.hpp"

namespace {

// A log that also notes whether a file was set aside as unreadable.
class SetAsideLog : public fuzz::QuietLog {
  public:
    SetAsideLog() : QuietLog(true) {}
    void Write(engine::LogLevel level, std::string_view message) override {
        QuietLog::Write(level, message);
        setAside = setAside || message.find("cannot be read") != std::string_view::npos;
    }
    bool setAside = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::FreshFolder("services");
    fuzz::WriteFile(folder / game::LocalGameServices::kFileName, data, size);
    const engine::ManualWallClock clock(639'028'656'000'000'000);
    {
        fuzz::QuietLog log(true);
        game::LocalGameServices package(folder, clock, log);
        package.UnlockAchievement("CgkIfuzzfuzzEAIQAQ");  // a write of what was read
    }
    SetAsideLog log;
    game::LocalGameServices again(folder, clock, log);
    if (log.setAside || !again.UnlockedAt("CgkIfuzzfuzzEAIQAQ")) {
        std::fprintf(stderr, "the file the game wrote does not read back\n");
        std::abort();
    }
    return 0;
}

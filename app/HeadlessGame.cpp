#include "app/HeadlessGame.hpp"

namespace app {

HeadlessGame::HeadlessGame(const SessionSettings& settings, engine::Log& log)
    : platform_(log), clock_(kClockStart), session_(settings, log, audio_, platform_, clock_) {}

void HeadlessGame::Frame(float seconds) {
    script_.Apply(session_.time(), session_.input());
    session_.RunFrame(seconds);
    clock_.Advance(seconds);
}

}  // namespace app

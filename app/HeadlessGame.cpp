/*
 * Builds a session on recorders and a manual clock, then drives it frame by frame.
 */
#include "app/HeadlessGame.hpp"

namespace app {

// Members initialise in declaration order, so audio_, platform_ and clock_ exist before session_
// receives them.
HeadlessGame::HeadlessGame(const SessionSettings& settings, engine::Log& log,
                           std::int64_t clockStart)
    : platform_(log), clock_(clockStart), session_(settings, log, audio_, platform_, clock_) {}

void HeadlessGame::Frame(float seconds) {
    script_.Apply(session_.time(), session_.input());
    session_.RunFrame(seconds);
    clock_.Advance(seconds);
}

}  // namespace app

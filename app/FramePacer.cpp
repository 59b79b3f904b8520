#include "app/FramePacer.hpp"

namespace app {

namespace {
// Waits shorter than this are not worth a sleep: the system's timer would overshoot them.
constexpr double kShortestWaitSeconds = 0.001;
}  // namespace

FramePacer::FramePacer(double refreshHz)
    : period_(1.0 / (refreshHz > 0.0 ? refreshHz : kDefaultRefreshHz)) {}

void FramePacer::NoteFrame(double frameSeconds, bool busy) {
    quietSeconds_ = busy ? 0.0 : quietSeconds_ + frameSeconds;
}

double FramePacer::SecondsToWait(double workSeconds) const {
    const double rest = periodSeconds() - workSeconds;
    return rest >= kShortestWaitSeconds ? rest : 0.0;
}

bool FramePacer::Due(double sinceLastFrame) const {
    return sinceLastFrame >= periodSeconds() - period_ * 0.5;
}

}  // namespace app

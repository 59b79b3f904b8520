#include "engine/input/TouchFade.hpp"

#include <algorithm>

namespace engine {

void TouchFade::Advance(float seconds, bool touchInUse) {
    const float step = std::max(seconds, 0.0f);
    opacity_ = touchInUse ? std::min(1.0f, opacity_ + step / kInSeconds)
                          : std::max(0.0f, opacity_ - step / kOutSeconds);
}

}  // namespace engine

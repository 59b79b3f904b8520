#pragma once
// Hands this frame's pointer events, jump presses and scripted taps to the scene's
// user interface: a press goes to the topmost control under it, and that control keeps
// the pointer until it is lifted.
#include <cstdint>
#include <map>

#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {

class Scene;
class Input;
class Log;
class PointerTarget;

class PointerRouter {
  public:
    void Route(Scene& scene, Input& input, Log& log);
    // A new scene forgets the pointers held by the old one.
    void Reset() { captured_.clear(); }

  private:
    struct Capture {
        ObjectRef object;
        PointerTarget* target;
    };
    void RouteDown(Scene& scene, std::int64_t pointer, Vec2 point, const struct Canvas& canvas);
    void RouteTaps(Scene& scene, Input& input, Log& log);
    void RouteJump(Scene& scene, Input& input);

    std::map<std::int64_t, Capture> captured_;
};

}  // namespace engine

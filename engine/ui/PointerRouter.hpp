#pragma once
// Hands this frame's pointer events, jump presses and scripted taps to the scene's
// user interface. A press goes to what is drawn on top under it: the topmost control that
// wants it (a control under a picture of its own, such as its label or icon, still gets
// it), or else a picture drawn over the point, a panel or a modal's dimmer, which takes
// the press so that nothing it covers gets it. The control keeps the pointer until it is
// lifted. A scripted tap presses and lifts a pointer at the centre of the button it names,
// through the same hit test a finger gets.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {

class Scene;
class SceneObject;
class Input;
class Log;
class PointerTarget;
struct Canvas;
struct PointerEvent;

class PointerRouter {
  public:
    void Route(Scene& scene, Input& input, Log& log);
    // A new scene forgets the pointers held by the old one.
    void Reset() { captured_.clear(); }

    // What a press at `point` lands on: the control that takes it (`target`), or a
    // picture that covers the point (`object` alone); nothing when the point is bare.
    struct Hit {
        SceneObject* object = nullptr;
        PointerTarget* target = nullptr;
    };
    static Hit HitAt(Scene& scene, Vec2 point, const Canvas& canvas);

  private:
    struct Capture {
        ObjectRef object;
        PointerTarget* target;
    };
    // Presses `pointer` at `point`; the object that took the press, if any.
    SceneObject* RouteDown(Scene& scene, std::int64_t pointer, Vec2 point, const Canvas& canvas);
    void RouteHeld(const PointerEvent& event, Vec2 point, const Canvas& canvas);
    void RouteTaps(Scene& scene, Input& input, const Canvas& canvas, Log& log);
    void Tap(Scene& scene, const std::string& name, const Canvas& canvas, Log& log);
    void RouteJump(Scene& scene, Input& input);

    std::map<std::int64_t, Capture> captured_;
};

}  // namespace engine

#pragma once
// The physics body an object follows. When code moves the object, the body is told to
// move with it; the scene knows nothing more of physics.

namespace engine {

class BodyLink {
  public:
    virtual void FollowObject() = 0;

  protected:
    ~BodyLink() = default;
};

}  // namespace engine

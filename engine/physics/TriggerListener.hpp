#pragma once
// What a component derives from, beside engine::Component, to hear of trigger contacts:
// after each physics step the world tells each live component of both objects that
// derives from it, once per pair of colliders. The scene below knows nothing of it.
namespace engine {

class Collider;

class TriggerListener {
  public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

  protected:
    TriggerListener() = default;
    TriggerListener(const TriggerListener&) = default;
    TriggerListener& operator=(const TriggerListener&) = default;
    ~TriggerListener() = default;
};

}  // namespace engine

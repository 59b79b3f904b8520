#pragma once
// The base of everything attached to a scene object. The engine calls the virtual
// steps: creation, frame tick, physics tick, late frame tick and destruction (trigger
// contacts come to components that are also engine::TriggerListeners). Hidden objects
// get no ticks and no trigger events.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Sequence.hpp"

namespace engine {

class SceneObject;
class Scene;
class Schema;
struct EngineServices;

class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Declares scene-set fields and named handlers (see Schema).
    virtual void Describe(Schema& schema);
    // After the fields are filled: a description of what is wrong with them, or "".
    // Templates that a scene names are checked before any copy exists: then the component
    // has no object yet (hasObject() is false) and its references are not bound.
    virtual std::string CheckFields() const { return ""; }
    // Engine components set up what others rely on (bodies, channels) here; it runs for
    // every object of a new tree before any creation step.
    virtual void Prepare() {}
    // Creation: once, after every object of the scene exists and before the first frame.
    virtual void Awake() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    // The object (or an ancestor) was shown or hidden.
    virtual void OnActiveChanged(bool /*active*/) {}

    SceneObject& object() const { return *object_; }
    bool hasObject() const { return object_ != nullptr; }
    Scene& scene() const;
    EngineServices& services() const;
    // The name this component was registered under ("SkeletonController").
    const std::string& typeName() const { return typeName_; }

    // Length of the current frame in seconds.
    float DeltaTime() const;

    // Starts a timed sequence; it runs at once up to its first wait. The handle cancels it.
    SequenceHandle StartSequence(Sequence sequence);
    int RunningSequences() const;

    // Calls a handler declared in Describe by name; false when there is none.
    [[nodiscard]] bool Call(std::string_view handler);
    bool HasHandler(std::string_view handler) const;

    // Delayed and repeated calls of a named handler, cancelled by name.
    void Invoke(std::string_view handler, float delaySeconds);
    void InvokeRepeating(std::string_view handler, float delaySeconds, float rateSeconds);
    void CancelInvoke(std::string_view handler);
    bool IsInvoking(std::string_view handler) const;

    // The key to the engine's own steps below: only the scene and its objects can make
    // one, so a component (or the game) cannot run them out of turn.
    class EngineKey {
        friend class Scene;
        friend class SceneObject;
        EngineKey() = default;
    };
    // Advances due delayed calls and sequences of this component.
    void RunDueInvocations(double now, EngineKey);
    void ResumeDueSequences(double now, long frame, EngineKey);
    // A component hears of showing and hiding only while live, from its scene's creation
    // steps to its destruction (not while built, nor once destroyed).
    bool live() const { return live_; }
    void SetLive(bool live, EngineKey) { live_ = live; }

  protected:
    Component() = default;

  private:
    friend class SceneObject;

    struct Invocation {
        std::string handler;
        double dueTime;
        float rate;  // 0 for a single call
        bool cancelled = false;
    };

    void CollectHandlers();
    // Logs what ended a sequence by an exception, if anything did.
    void ReportFailure(const Sequence& sequence) const;

    SceneObject* object_ = nullptr;
    std::string typeName_;
    std::map<std::string, std::function<void()>, std::less<>> handlers_;
    // Shared with the handles, which only watch them.
    std::vector<std::shared_ptr<Sequence>> sequences_;
    std::vector<Invocation> invocations_;
    bool handlersCollected_ = false;
    bool live_ = false;
};

}  // namespace engine

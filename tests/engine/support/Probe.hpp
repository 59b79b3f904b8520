#pragma once
// A test component that writes engine callbacks into a shared journal, offers handlers
// that exercise sequences, delayed calls, creation and removal, and lets a test hook
// its ticks and destruction to act at exactly that point of a frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/TriggerListener.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace test {

class Probe : public engine::Component, public engine::TriggerListener {
  public:
    using Hook = std::function<void(Probe&)>;

    // Keeps a reference to the journal, so the vector must outlive the probe. EngineHarness
    // declares its journal before its engine, and members are destroyed in reverse order.
    explicit Probe(std::vector<std::string>& journal) : journal_(journal) {}

    void Describe(engine::Schema& schema) override {
        schema.Field("label", label);
        schema.Field("partner", partner, engine::Need::Optional);
        schema.Field("spawn", spawn, engine::Need::Optional);
        schema.Field("count", count);
        schema.Field("speed", speed);
        schema.Field("logTicks", logTicks);
        schema.Field("drive", drive);
        schema.Field("mask", mask);
        schema.Handler("Ping", [this] {
            Note("ping");
            ++pings;
        });
        schema.Handler("Jump", [this] { Jump(); });
        schema.Handler("Countdown", [this] { StartSequence(Countdown()); });
        schema.Handler("Spawn", [this] { scene().Instantiate(spawn, object().position()); });
        schema.Handler("RemoveSelf", [this] { scene().Remove(object()); });
    }
    void Awake() override { Note("awake"); }
    void FixedUpdate() override {
        ++fixedTicks;
        if (logTicks) Note("fixed");
        // Driving comes before the hook, so a hook sees the velocity just set and can still
        // replace it in the same tick.
        if (drive) Drive();
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void Update() override {
        ++frameTicks;
        if (logTicks) Note("update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        ++lateTicks;
        if (logTicks) Note("late");
        if (onLateUpdate) onLateUpdate(*this);
    }
    void OnTriggerEnter(engine::Collider& other) override {
        Note("enter " + other.object().name());
        if (onTriggerEnter) onTriggerEnter(*this);
    }
    void OnTriggerExit(engine::Collider& other) override { Note("exit " + other.object().name()); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnActiveChanged(bool active) override {
        Note(active ? "shown" : "hidden");
        if (onActiveChanged) onActiveChanged(*this);
    }

    // Two waits of a second part three notes: 2 at the start, 1 after one second, 0 after two.
    engine::Sequence Countdown() {
        Note("countdown 2");
        co_await engine::Wait{1.0f};
        Note("countdown 1");
        co_await engine::Wait{1.0f};
        Note("countdown 0");
    }
    // Notes "step N" after each of the waits, "step 0" at once.
    engine::Sequence Steps(std::vector<float> waits) {
        // The waits are taken by value because the coroutine goes on after its caller has
        // returned, and so needs its own copy. Waits of {0.5, 1} give step 0, then step 1 after
        // half a second and step 2 a second later.
        Note("step 0");
        for (std::size_t i = 0; i < waits.size(); ++i) {
            co_await engine::Wait{waits[i]};
            Note("step " + std::to_string(i + 1));
        }
    }

    // EngineHarness::JournalOf picks lines by this "label: " prefix, so the two must change
    // together.
    void Note(const std::string& what) { journal_.push_back(label + ": " + what); }

    std::string label;
    engine::ObjectRef partner;
    engine::TemplateRef spawn;
    int count = 0;
    float speed = 3.0f;
    bool logTicks = false;
    bool drive = false;
    engine::LayerMask mask;
    int pings = 0;
    int fixedTicks = 0;
    int frameTicks = 0;
    int lateTicks = 0;
    Hook onFixedUpdate, onUpdate, onLateUpdate, onTriggerEnter, onDestroy, onActiveChanged;

  private:
    // Runs sideways with the controller's stick, like a player would.
    void Drive() {
        // Driving counts on a RigidBody beside the probe, whereas Jump also works without one and
        // then only leaves its note.
        auto* body = object().GetComponent<engine::RigidBody>();
        const float x = services().input.ControllerAxes().x;
        // Only the sideways speed is replaced, so falling goes on. Half stick at the default speed
        // of 3 gives 1.5.
        body->SetVelocity({x * speed, body->velocity().y});
    }
    void Jump() {
        Note("jump");
        if (auto* body = object().GetComponent<engine::RigidBody>()) {
            // The upward speed is set, not added, so jumping twice in a row still gives 5.
            body->SetVelocity({body->velocity().x, 5.0f});
        }
    }

    std::vector<std::string>& journal_;
};

}  // namespace test

#pragma once
// A test component that writes every engine callback it gets into a shared journal, and
// offers handlers that exercise sequences, delayed calls, creation and removal.
#include <string>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace test {

class Probe : public engine::Component {
public:
    explicit Probe(std::vector<std::string>& journal) : journal_(journal) {}

    void Describe(engine::Schema& schema) override {
        schema.Field("label", label);
        schema.Field("partner", partner, engine::Need::Optional);
        schema.Field("spawn", spawn, engine::Need::Optional);
        schema.Handler("Ping", [this] { Note("ping"); ++pings; });
        schema.Handler("Countdown", [this] { StartSequence(Countdown()); });
        schema.Handler("Spawn", [this] { scene().Instantiate(spawn, object().position()); });
        schema.Handler("RemoveSelf", [this] { scene().Remove(object()); });
    }
    void Awake() override { Note("awake"); }
    void FixedUpdate() override { ++fixedTicks; }
    void Update() override { ++frameTicks; }
    void LateUpdate() override { ++lateTicks; }
    void OnTriggerEnter(engine::Collider& other) override { Note("enter " + other.object().name()); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit " + other.object().name()); }
    void OnDestroy() override { Note("destroy"); }

    engine::Sequence Countdown() {
        Note("countdown 2");
        co_await engine::Wait{1.0f};
        Note("countdown 1");
        co_await engine::Wait{1.0f};
        Note("countdown 0");
    }

    void Note(const std::string& what) { journal_.push_back(label + ": " + what); }

    std::string label;
    engine::ObjectRef partner;
    engine::TemplateRef spawn;
    int pings = 0;
    int fixedTicks = 0;
    int frameTicks = 0;
    int lateTicks = 0;

private:
    std::vector<std::string>& journal_;
};

}  // namespace test

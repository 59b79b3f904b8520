#include "engine/scene/Component.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace engine {

namespace {

// Walks Describe() keeping only the handlers.
class HandlerCollector : public Schema {
  public:
    explicit HandlerCollector(std::map<std::string, std::function<void()>, std::less<>>& out)
        : out_(out) {}
    void Field(const char*, float&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, bool&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, Color&) override {}
    void Field(const char*, LayerMask&) override {}
    void Field(const char*, ObjectRef&, Need) override {}
    void Field(const char*, TemplateRef&, Need) override {}
    void Field(const char*, FilePath&, Need) override {}
    void Handler(const char* name, std::function<void()> handler) override {
        out_[name] = std::move(handler);
    }

  protected:
    void ComponentField(const char*, const std::string&, Need, ComponentBinder) override {}
    void EnumField(const char*, int&, const EnumType&) override {}
    void AssetField(const char*, const std::type_info&, AssetBinder) override {}

  private:
    std::map<std::string, std::function<void()>, std::less<>>& out_;
};

}  // namespace

void Component::Describe(Schema&) {}

Scene& Component::scene() const {
    return object_->scene();
}

EngineServices& Component::services() const {
    return scene().services();
}

float Component::DeltaTime() const {
    return scene().deltaTime();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    auto started = std::make_shared<Sequence>(std::move(sequence));
    // Held before it runs, so that it may cancel itself through its handle.
    sequences_.push_back(started);
    started->Start(scene().ClockPointerFor(object()), scene().frameCounterPointer());
    ReportFailure(*started);
    return SequenceHandle(started);
}

int Component::RunningSequences() const {
    return static_cast<int>(std::count_if(sequences_.begin(), sequences_.end(),
                                          [](const auto& s) { return !s->Done(); }));
}

void Component::ReportFailure(const Sequence& sequence) const {
    const std::string failure = sequence.Failure();
    if (failure.empty()) return;
    services().log.Error("a sequence of " + typeName_ + " on '" + object_->name() +
                         "' failed and ends: " + failure);
}

void Component::CollectHandlers() {
    if (handlersCollected_) return;
    handlersCollected_ = true;
    HandlerCollector collector(handlers_);
    Describe(collector);
}

bool Component::HasHandler(std::string_view handler) const {
    const_cast<Component*>(this)->CollectHandlers();
    return handlers_.find(handler) != handlers_.end();
}

bool Component::Call(std::string_view handler) {
    CollectHandlers();
    auto found = handlers_.find(handler);
    if (found == handlers_.end()) return false;
    // Copy: the handler may replace this component's handler table indirectly.
    std::function<void()> call = found->second;
    call();
    return true;
}

void Component::Invoke(std::string_view handler, float delaySeconds) {
    InvokeRepeating(handler, delaySeconds, 0.0f);
}

void Component::InvokeRepeating(std::string_view handler, float delaySeconds, float rateSeconds) {
    if (!HasHandler(handler)) {
        services().log.Warning("no handler '" + std::string(handler) + "' on " + typeName_ +
                               " of '" + object_->name() + "' to call later");
        return;
    }
    const double due = scene().TimeFor(object()) + delaySeconds;
    invocations_.push_back({std::string(handler), due, rateSeconds});
}

void Component::CancelInvoke(std::string_view handler) {
    for (Invocation& invocation : invocations_) {
        if (invocation.handler == handler) invocation.cancelled = true;
    }
}

bool Component::IsInvoking(std::string_view handler) const {
    return std::any_of(invocations_.begin(), invocations_.end(),
                       [&](const Invocation& i) { return !i.cancelled && i.handler == handler; });
}

void Component::RunDueInvocations(double now, EngineKey) {
    if (invocations_.empty()) return;  // most components never have one
    // Handlers may add or cancel invocations while we walk them: walk by index over
    // those that existed before this frame's calls began.
    const std::size_t count = invocations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Invocation& invocation = invocations_[i];
        if (invocation.cancelled || now + kDueSlackSeconds < invocation.dueTime) continue;
        if (invocation.rate > 0.0f) {
            // A repetition faster than the frame rate runs once per frame.
            invocation.dueTime = std::max(invocation.dueTime + invocation.rate, now);
        } else {
            invocation.cancelled = true;
        }
        const std::string handler = invocation.handler;
        // Its handler was there when it was asked for, and handlers never go.
        static_cast<void>(Call(handler));
    }
    std::erase_if(invocations_, [](const Invocation& i) { return i.cancelled; });
}

void Component::ResumeDueSequences(double now, long frame, EngineKey) {
    if (sequences_.empty()) return;
    // By index and by a held copy: a sequence may start others, which moves the list.
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        const std::shared_ptr<Sequence> sequence = sequences_[i];
        if (!sequence->Due(now, frame)) continue;
        sequence->Resume();
        ReportFailure(*sequence);
    }
    std::erase_if(sequences_, [](const auto& s) { return s->Done(); });
}

}  // namespace engine

#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <set>

#include "engine/scene/ObjectBlueprint.hpp"

namespace engine {

Scene::Scene(int number, std::uint64_t load, EngineServices& services, SceneHost& host,
             SceneWorld& world)
    : number_(number), load_(load), services_(services), host_(host), world_(world) {}

Scene::~Scene() {
    // Components detach from the physics world as they go; the world outlives the scene.
    for (auto& object : objects_) object->SetParent(nullptr);
    objects_.clear();
}

SceneObject& Scene::CreateObject(const std::string& name, SceneObject* parent) {
    auto object = std::make_shared<SceneObject>(*this, nextId_++, name);
    objects_.push_back(object);
    if (parent) object->SetParent(parent);
    return *object;
}

SceneObject* Scene::Find(const std::string& name) const {
    for (const auto& object : objects_) {
        if (!object->removalPending() && object->name() == name) return object.get();
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(const std::string& tag) const {
    for (const auto& object : objects_) {
        if (!object->removalPending() && object->tag() == tag) return object.get();
    }
    return nullptr;
}

SceneObject* Scene::Instantiate(const TemplateRef& source, Vec3 position, Vec3 rotation) {
    if (!source.blueprint) return nullptr;
    const std::size_t first = objects_.size();
    SceneObject* root = host_.BuildTemplate(*this, *source.blueprint);
    if (!root) return nullptr;
    root->SetLocalRotation(rotation);
    root->SetPosition(position);
    AwakeObjectsFrom(first);
    return root;
}

void Scene::Remove(SceneObject& object) {
    object.MarkForRemoval();
    removalQueued_ = true;
}

void Scene::DiscardUnstartedObjects(std::size_t firstIndex) {
    if (firstIndex < objects_.size()) {
        const std::uint64_t firstDiscarded = objects_[firstIndex]->id();
        std::erase_if(scheduled_, [firstDiscarded](const SceneObject* object) {
            return object->id() >= firstDiscarded;
        });
    }
    std::set<const SceneObject*> gone;
    for (std::size_t i = firstIndex; i < objects_.size(); ++i) {
        objects_[i]->SetParent(nullptr);
        gone.insert(objects_[i].get());
    }
    objects_.resize(std::min(firstIndex, objects_.size()));
    ForgetInTickLists(gone);
}

void Scene::AwakeObjectsFrom(std::size_t firstIndex) {
    const std::size_t end = objects_.size();
    for (std::size_t i = firstIndex; i < end; ++i) {
        for (auto& component : objects_[i]->components()) component->Prepare();
    }
    for (std::size_t i = firstIndex; i < end; ++i) {
        for (auto& component : objects_[i]->components()) component->SetLive(true, {});
    }
    for (std::size_t i = firstIndex; i < end; ++i) {
        // By index: a creation step may add components, and objects after `end`.
        SceneObject* object = objects_[i].get();
        for (std::size_t c = 0; c < object->components().size(); ++c) {
            object->components()[c]->Awake();
        }
    }
}

void Scene::BeginFrame(float deltaSeconds) {
    ++frame_;
    deltaTime_ = deltaSeconds;
    unpausedTime_ += deltaSeconds;
    if (!paused_) time_ += deltaSeconds;
}

template <class Step>
void Scene::Tick(TickList& list, Step step) {
    list.Walk(
        objects_, [this](const SceneObject& object) { return Runs(object); }, step);
}

void Scene::ForgetInTickLists(const std::set<const SceneObject*>& gone) {
    for (TickList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) list->Forget(gone, objects_);
}

void Scene::Relist(SceneObject& object) {
    for (TickList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        if (list->Lists(object)) list->ListAnew(object);
    }
}

bool Scene::Runs(const SceneObject& object) const {
    return !paused_ || object.runsWhilePaused();
}

void Scene::RunFixedUpdate() {
    Tick(fixedUpdates_, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    Tick(updates_, [](Component& c) { c.Update(); });
}

namespace {

bool ById(const SceneObject* object, std::uint64_t id) {
    return object->id() < id;
}

bool HasPendingCalls(const SceneObject& object) {
    const auto& components = object.components();
    return std::any_of(components.begin(), components.end(),
                       [](const auto& component) { return component->HasPendingCalls(); });
}

}  // namespace

void Scene::ScheduleCalls(SceneObject& object) {
    const auto at = std::lower_bound(scheduled_.begin(), scheduled_.end(), object.id(), ById);
    if (at == scheduled_.end() || *at != &object) scheduled_.insert(at, &object);
}

void Scene::RunDueCalls() {
    // In creation order, by id: a call may schedule other objects (those before the one
    // running wait for the next frame) or create some (they wait too).
    const std::uint64_t firstUnborn = nextId_;
    for (std::uint64_t next = 0;;) {
        const auto at = std::lower_bound(scheduled_.begin(), scheduled_.end(), next, ById);
        if (at == scheduled_.end() || (*at)->id() >= firstUnborn) break;
        SceneObject* object = *at;
        next = object->id() + 1;
        if (!Runs(*object)) continue;
        const double now = TimeFor(*object);
        for (std::size_t c = 0; c < object->components().size(); ++c) {
            Component& component = *object->components()[c];
            component.RunDueInvocations(now, {});
            component.ResumeDueSequences(now, frame_, {});
        }
    }
    std::erase_if(scheduled_, [](const SceneObject* object) { return !HasPendingCalls(*object); });
}

void Scene::RunLateUpdate() {
    Tick(lateUpdates_, [](Component& c) { c.LateUpdate(); });
}

void Scene::CollectForRemoval(SceneObject& object, std::vector<SceneObject*>& out) {
    object.MarkForRemoval();
    out.push_back(&object);
    for (SceneObject* child : object.children()) CollectForRemoval(*child, out);
}

std::vector<SceneObject*> Scene::CollectRemovals() {
    std::vector<SceneObject*> doomed;
    for (const auto& object : objects_) {
        if (!object->removalPending()) continue;
        // An object below another removed one goes with that one, once.
        bool underRemoved = false;
        for (SceneObject* up = object->parent(); up && !underRemoved; up = up->parent()) {
            underRemoved = up->removalPending();
        }
        if (!underRemoved) CollectForRemoval(*object, doomed);
    }
    return doomed;
}

void Scene::FlushRemovals() {
    // Destruction callbacks may remove more objects: those go in another round.
    while (removalQueued_) {
        removalQueued_ = false;
        const std::vector<SceneObject*> doomed = CollectRemovals();
        for (SceneObject* object : doomed) EndComponents(*object);
        const std::set<const SceneObject*> gone(doomed.begin(), doomed.end());
        for (SceneObject* object : doomed) {
            if (object->parent() && !gone.count(object->parent())) object->SetParent(nullptr);
        }
        std::erase_if(scheduled_,
                      [&gone](const SceneObject* object) { return gone.count(object); });
        std::erase_if(objects_,
                      [&gone](const auto& object) { return gone.count(object.get()) != 0; });
        ForgetInTickLists(gone);
    }
}

void Scene::End() {
    if (ended_) return;
    ended_ = true;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        std::shared_ptr<SceneObject> object = objects_[i];
        EndComponents(*object);
    }
}

void Scene::EndComponents(SceneObject& object) {
    // By index: a component told its object goes may add another to it.
    const auto& components = object.components();
    for (std::size_t c = 0; c < components.size(); ++c) {
        components[c]->OnDestroy();
        components[c]->SetLive(false, {});
    }
}

}  // namespace engine

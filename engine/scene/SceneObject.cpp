#include "engine/scene/SceneObject.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/BodyLink.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace engine {

namespace {

// cos and sin of an angle in degrees, exact at multiples of 90° so that a mirror
// turn (−180° about y) gives exactly −1.
void CosSinDegrees(float degrees, float& c, float& s) {
    // Nearly every object is unturned, and a world transform walks every parent's.
    if (degrees == 0.0f) {
        c = 1.0f;
        s = 0.0f;
        return;
    }
    // Within one turn first: a huge angle's count of quarters would not fit in an int.
    const float withinTurn = std::fmod(degrees, 360.0f);
    const float turns = withinTurn / 90.0f;
    if (turns == std::floor(turns)) {
        const int quarter = (static_cast<int>(turns) + 4) % 4;
        const float cosTable[] = {1, 0, -1, 0};
        const float sinTable[] = {0, 1, 0, -1};
        c = cosTable[quarter];
        s = sinTable[quarter];
        return;
    }
    const float radians = withinTurn * 3.14159265358979f / 180.0f;
    c = std::cos(radians);
    s = std::sin(radians);
}

}  // namespace

SceneObject::SceneObject(Scene& scene, std::uint64_t id, std::string name)
    : scene_(scene), id_(id), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Last added first, each while the list still holds the rest whole: a body going away
    // walks its object's components to release its colliders.
    while (!components_.empty()) components_.pop_back();
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) scene_.ObjectShown(*this);
    // By index: a component told of the change may add components or children here.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->live()) components_[i]->OnActiveChanged(now);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(now);
}

void SceneObject::Moved() {
    poseStamp_ = scene_.NextPoseStamp();
}

std::uint64_t SceneObject::PoseStamp() const {
    // The scene's stamps only grow: the newest along the chain is the last change in it.
    std::uint64_t stamp = poseStamp_;
    for (const SceneObject* up = parent_; up; up = up->parent_)
        stamp = std::max(stamp, up->poseStamp_);
    return stamp;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Moved();
    if (body_ && !syncingFromBody_) body_->FollowObject();
}

// Turning or scaling an object leaves its position, so its body stays where it is: between
// physics steps the object is drawn behind its body, and following it would pull the body back.
void SceneObject::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Moved();
}

void SceneObject::SetLocalRotation(Vec3 degrees) {
    localRotation_ = degrees;
    Moved();
}

Transform2D SceneObject::LocalTransform() const {
    float cz = 1, sz = 0, cy = 1, sy = 0, cx = 1, sx = 0;
    CosSinDegrees(localRotation_.z, cz, sz);
    CosSinDegrees(localRotation_.y, cy, sy);
    CosSinDegrees(localRotation_.x, cx, sx);
    const float scaleX = localScale_.x * cy;
    const float scaleY = localScale_.y * cx;
    return {localPosition_.xy(), Vec2{cz, sz} * scaleX, Vec2{-sz, cz} * scaleY};
}

Transform2D SceneObject::WorldTransform() const {
    Transform2D local = LocalTransform();
    return parent_ ? parent_->WorldTransform().Then(local) : local;
}

Vec3 SceneObject::position() const {
    if (!parent_) return localPosition_;
    const Vec2 xy = parent_->WorldTransform().Apply(localPosition_.xy());
    return {xy.x, xy.y, WorldZ()};
}

float SceneObject::WorldZ() const {
    return parent_ ? parent_->WorldZ() + localPosition_.z : localPosition_.z;
}

void SceneObject::SetPosition(Vec3 position) {
    if (!parent_) {
        SetLocalPosition(position);
        return;
    }
    const Vec2 local = parent_->WorldTransform().Inverse(position.xy());
    SetLocalPosition({local.x, local.y, position.z - parent_->position().z});
}

void SceneObject::SetPositionFromBody(Vec2 position) {
    syncingFromBody_ = true;
    SetPosition({position.x, position.y, this->position().z});
    syncingFromBody_ = false;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent_ == parent) return;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    Moved();
    if (parent_) parent_->children_.push_back(this);
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
        if (SceneObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

Component* SceneObject::GetComponentByName(const std::string& typeName) const {
    for (const auto& component : components_) {
        if (component->typeName() == typeName) return component.get();
    }
    return nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, std::string typeName) {
    component->object_ = this;
    if (typeName.empty()) {
        const Component& added = *component;  // clang warns of typeid on a dereference
        typeName = DemangledTypeName(typeid(added).name());
        if (auto colons = typeName.rfind("::"); colons != std::string::npos)
            typeName.erase(0, colons + 2);
    }
    component->typeName_ = std::move(typeName);
    components_.push_back(std::move(component));
    scene_.ComponentAdded(*this);
    return *components_.back();
}

}  // namespace engine

#include "engine/scene/TickList.hpp"

namespace engine {

void TickList::CatchUp(const std::vector<std::shared_ptr<SceneObject>>& objects) {
    if (stale_) {
        entries_.clear();
        listedObjects_ = 0;
        stale_ = false;
    }
    for (; listedObjects_ < objects.size(); ++listedObjects_) {
        SceneObject& object = *objects[listedObjects_];
        for (const auto& component : object.components()) {
            if (!component->QuietIn(tick_)) entries_.push_back({&object, component.get()});
        }
        lastListedId_ = object.id();
    }
}

}  // namespace engine

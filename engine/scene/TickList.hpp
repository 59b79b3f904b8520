#pragma once
// The components that tick in one phase of a frame, in creation order. Most components
// have no tick of a given phase (or none at all), so the scene walks this list instead of
// every component of every object. Objects added since the last walk are listed as it
// begins; a component added to a listed object, or an object gone, lists them all anew.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.hpp"

namespace engine {

class TickList {
  public:
    explicit TickList(unsigned tick) : tick_(tick) {}

    // Objects went, or one already listed has a new component.
    void Invalidate() { stale_ = true; }
    bool Lists(const SceneObject& object) const {
        return listedObjects_ > 0 && object.id() <= lastListedId_;
    }

    // Calls `step` on each listed component whose object is shown and `runs`; those that
    // turn out to have no tick of this phase leave the list.
    template <class Runs, class Step>
    void Walk(const std::vector<std::shared_ptr<SceneObject>>& objects, Runs runs, Step step) {
        CatchUp(objects);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry entry = entries_[i];
            if (entry.object->activeInHierarchy() && runs(*entry.object)) step(*entry.component);
            if (!entry.component->QuietIn(tick_)) entries_[kept++] = entry;
        }
        entries_.resize(kept);
    }

  private:
    struct Entry {
        SceneObject* object;
        Component* component;
    };

    void CatchUp(const std::vector<std::shared_ptr<SceneObject>>& objects);

    std::vector<Entry> entries_;
    std::size_t listedObjects_ = 0;
    std::uint64_t lastListedId_ = 0;
    unsigned tick_;
    bool stale_ = false;
};

}  // namespace engine

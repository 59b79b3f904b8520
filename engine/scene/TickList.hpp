#pragma once
// The components that tick in one phase of a frame, in creation order: those of shown
// objects that have a tick of that phase. Most components have none (or sit on hidden
// panels), so the scene walks this list instead of every component of every object.
// Objects added since the last walk are listed as it begins. An object shown again, or a
// listed object given a component, has its own components listed anew, in their place;
// if that happens during a walk, the walk goes on after the component it was at, as a walk
// over every object would.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/SceneObject.hpp"

namespace engine {

class TickList {
  public:
    using Objects = std::vector<std::shared_ptr<SceneObject>>;

    explicit TickList(unsigned tick) : tick_(tick) {}

    // The object's components are listed anew before the next one ticks.
    void ListAnew(SceneObject& object) { changed_.push_back(&object); }
    // Drops the components of objects that are gone; `objects` are those left. Between
    // walks, or during one for objects it has not listed (a copy of a template that failed).
    void Forget(const std::set<const SceneObject*>& gone, const Objects& objects);
    // Whether the object was looked at already (shown or not).
    bool Lists(const SceneObject& object) const {
        return listedObjects_ > 0 && object.id() <= lastListedId_;
    }

    // Calls `step` on each listed component whose object is shown and `runs`, among the
    // objects there are as it begins; each object is judged once, as the walk reaches it.
    // Components that turn out to have no tick of this phase, or whose object is hidden,
    // leave the list.
    template <class Runs, class Step>
    void Walk(const Objects& objects, Runs runs, Step step) {
        const std::size_t end = objects.size();
        CatchUp(objects, end);
        const SceneObject* judged = nullptr;
        bool ticks = false;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size();) {
            const Entry entry = entries_[i];
            if (entry.object != judged) {
                judged = entry.object;
                ticks = entry.object->activeInHierarchy() && runs(*entry.object);
            }
            if (ticks) step(*entry.component);
            if (!changed_.empty()) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept),
                               entries_.begin() + static_cast<std::ptrdiff_t>(i));
                ListChanged();
                i = kept = After(entry);
                continue;
            }
            if (entry.object->activeInHierarchy() && !entry.component->QuietIn(tick_)) {
                entries_[kept++] = entry;
            }
            ++i;
        }
        entries_.resize(kept);
    }

  private:
    struct Entry {
        SceneObject* object;
        Component* component;
        std::uint64_t id;  // the object's
        std::size_t slot;  // the component's among its object's
    };
    // Finds an object's entries by its id.
    struct ById {
        bool operator()(const Entry& entry, std::uint64_t id) const { return entry.id < id; }
        bool operator()(std::uint64_t id, const Entry& entry) const { return id < entry.id; }
    };

    void CatchUp(const Objects& objects, std::size_t end);
    void List(const Objects& objects, std::size_t end);
    // The object's components that have a tick of this phase.
    void ListComponents(SceneObject& object, std::vector<Entry>& into) const;
    // Puts the changed objects' components in their place, in creation order.
    void ListChanged();
    // Where the entries after `current` begin.
    std::size_t After(const Entry& current) const;

    std::vector<Entry> entries_;
    // Listed objects shown again or given a component since their components were listed.
    std::vector<SceneObject*> changed_;
    std::size_t listedObjects_ = 0;
    std::uint64_t lastListedId_ = 0;
    unsigned tick_;
};

}  // namespace engine

#include "engine/scene/TickList.hpp"

#include <algorithm>

namespace engine {

void TickList::CatchUp(const Objects& objects, std::size_t end) {
    ListChanged();
    List(objects, end);
}

void TickList::Forget(const std::set<const SceneObject*>& gone, const Objects& objects) {
    std::erase_if(entries_, [&gone](const Entry& entry) { return gone.contains(entry.object); });
    std::erase_if(changed_, [&gone](const SceneObject* object) { return gone.contains(object); });
    // Objects keep their order as others go: those looked at run up to the last one listed.
    const auto looked =
        std::upper_bound(objects.begin(), objects.end(), lastListedId_,
                         [](std::uint64_t id, const std::shared_ptr<SceneObject>& object) {
                             return id < object->id();
                         });
    listedObjects_ = static_cast<std::size_t>(looked - objects.begin());
}

void TickList::ListChanged() {
    std::sort(changed_.begin(), changed_.end(),
              [](const SceneObject* a, const SceneObject* b) { return a->id() < b->id(); });
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    std::vector<Entry> fresh;
    for (SceneObject* changed : changed_) {
        const auto [first, last] =
            std::equal_range(entries_.begin(), entries_.end(), changed->id(), ById{});
        const auto at = entries_.erase(first, last);
        fresh.clear();
        // The list holds what may tick: a walk skips a hidden object's components.
        if (changed->activeInHierarchy()) ListComponents(*changed, fresh);
        entries_.insert(at, fresh.begin(), fresh.end());
    }
    changed_.clear();
}

std::size_t TickList::After(const Entry& current) const {
    const auto next = std::upper_bound(entries_.begin(), entries_.end(), current,
                                       [](const Entry& a, const Entry& b) {
                                           return a.id != b.id ? a.id < b.id : a.slot < b.slot;
                                       });
    return static_cast<std::size_t>(next - entries_.begin());
}

void TickList::List(const Objects& objects, std::size_t end) {
    for (; listedObjects_ < end; ++listedObjects_) {
        SceneObject& object = *objects[listedObjects_];
        lastListedId_ = object.id();
        if (object.activeInHierarchy()) ListComponents(object, entries_);
    }
}

void TickList::ListComponents(SceneObject& object, std::vector<Entry>& into) const {
    const auto& components = object.components();
    for (std::size_t slot = 0; slot < components.size(); ++slot) {
        if (components[slot]->QuietIn(tick_)) continue;
        into.push_back({&object, components[slot].get(), object.id(), slot});
    }
}

}  // namespace engine
